#pragma once
// Four floats in one register, through the vector extensions of GCC and
// Clang, for the loops a frame runs over every vertex of its animated
// models. Each lane performs the very IEEE operation the one-float code
// did, in the same order, so poses and corners come out bit for bit the
// same (pictures depend on it); where a target has no vector registers the
// compiler runs the lanes one by one.

#include <cstdint>
#include <cstring>

typedef float Md2Float4 __attribute__((vector_size(16)));

// Four bytes as four floats, exactly.
inline Md2Float4 md2BytesToFloats(const void* fourBytes) {
    typedef std::uint8_t Bytes4 __attribute__((vector_size(4)));
    Bytes4 bytes;
    std::memcpy(&bytes, fourBytes, sizeof bytes);
    return __builtin_convertvector(bytes, Md2Float4);
}

// Four floats from memory holding at least four.
inline Md2Float4 md2LoadFloats(const void* fourFloats) {
    Md2Float4 lanes;
    std::memcpy(&lanes, fourFloats, sizeof lanes);
    return lanes;
}
