#pragma once
// Starts this test program again as a child that runs one (disabled) test,
// with one more variable in its environment: the kill tests' writers.

#include <sys/types.h>

#include <string>

// The child's pid, or -1. Its standard output goes nowhere.
pid_t spawnSelfTest(const std::string& test, const std::string& variable, const std::string& value);
