#pragma once
// The collections module's documented numbers: stream types and limits of stored forms.
#include <cstdint>

// Stream type numbers.
constexpr std::uint16_t otCollection = 50;
constexpr std::uint16_t otStringCollection = 51;
constexpr std::uint16_t otStrCollection = 69;

// The most items a stored collection may announce; a larger count is a damaged form.
constexpr std::uint32_t MaxCollectionSize = 1u << 20;
