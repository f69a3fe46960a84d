#pragma once
// The unit normals a packed MD2 vertex selects by its normal index.

#include "md2/Md2Format.h"

extern const float md2Normals[md2NormalCount][3];
