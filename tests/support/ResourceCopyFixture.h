#pragma once
// Runs the real game on a copy of the built resources (which a test may damage)
// with a fresh data folder, through the shell.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/ShellRun.h"

class ResourceCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("trinketta-copy-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::filesystem::copy(TRINKETTA_RESOURCES, resources(), std::filesystem::copy_options::recursive);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path resources() const { return dir_ / "res"; }
    void remove(const char* name) { ASSERT_TRUE(std::filesystem::remove(resources() / name)) << name; }
    // The script's output; every run starts from an empty data folder.
    ShellRun play(const std::string& script, const std::string& options = "") {
        std::filesystem::remove_all(dir_ / "data");
        std::ofstream(dir_ / "script.txt") << script;
        return runShell("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + quoted(TRINKETTA_BINARY) + " --resources " +
                        quoted(resources()) + " --data-dir " + quoted(dir_ / "data") + " " + options + " --script " +
                        quoted(dir_ / "script.txt"));
    }
    std::filesystem::path dir_;
};
