// The engine's single-byte code page (Windows-1252) and UTF-8: conversion and characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace hostsvc {

// `text` (Windows-1252) as UTF-8; the five unassigned bytes become U+FFFD.
std::string Cp1252ToUtf8(std::string_view text);

// The length of the UTF-8 character at `at` of `s` (its code in *code), or 0 when the bytes
// there are not one (overlong forms, surrogates and codes past U+10FFFF included).
size_t Utf8CharAt(std::string_view s, size_t at, uint32_t* code);

}  // namespace hostsvc
