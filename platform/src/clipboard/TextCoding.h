#pragma once
// Narrow text (Windows-1252) to and from the encodings of X selections.

#include <string>

namespace kvp::clipboard {

std::string Cp1252ToUtf8(const std::string& text);
// Characters without a Windows-1252 byte, and broken sequences, become '?'.
std::string Utf8ToCp1252(const std::string& text);
// ISO 8859-1, as the STRING target carries it.
std::string Cp1252ToLatin1(const std::string& text);
std::string Latin1ToCp1252(const std::string& text);

}  // namespace kvp::clipboard
