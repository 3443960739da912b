// Prompts answered from the host's input queue, with the command line of the test's own.
#pragma once

#include "host/Arx.h"
#include "host/ScriptInput.h"

#include <gtest/gtest.h>

#include <initializer_list>

class PromptFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host::Input().Clear();
        host::ClearCommandLineOutput();
    }
    void TearDown() override { host::Input().Clear(); }

    static void Answer(std::initializer_list<const wchar_t*> lines)
    {
        for (const wchar_t* line : lines)
            host::Input().Push(line);
    }
};
