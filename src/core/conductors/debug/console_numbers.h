#pragma once
// How the console pages read what a tester types: a whole entry as one number, spaces around it allowed. Anything
// else, and numbers that are not finite, read as nothing, so a page keeps the value it had.

#include <optional>
#include <string>

std::optional<float> ReadConsoleNumber(const std::string& text);
std::optional<int> ReadConsoleWhole(const std::string& text);
