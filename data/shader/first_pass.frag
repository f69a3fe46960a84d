#version 130
// Shadow pass: the depth buffer is all that is written.
void main() {
}
