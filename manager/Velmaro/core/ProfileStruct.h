// The value encoding of the Windows private-profile structs (WritePrivateProfileStruct /
// GetPrivateProfileStruct): every byte as two hexadecimal digits, followed by one more byte,
// the sum of all bytes modulo 256. Win32-free.
#pragma once

#include <cstddef>
#include <string>

std::string EncodeProfileStruct(const void* data, size_t size);
// False (out untouched) when the text has another length, a non-hex digit or a wrong checksum.
bool DecodeProfileStruct(const std::string& text, void* out, size_t size);
