#pragma once
// The key rule of every typeable day and year field: digits and Backspace only.

// The character code to use instead of a typed one: the code itself for Backspace (8) and
// the digits "0" to "9" (48 to 57), otherwise 0, which means the key is swallowed.
int Ziffernfilter(int zeichencode);
