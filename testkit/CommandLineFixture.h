// Prompts under a translator that leaves texts unchanged, answered from the host's input
// queue, with the command line, the queue and the registry store of the test's own.
#pragma once

#include "coresvc/Translator.h"
#include "testkit/ScratchFolder.h"
#include "host/Arx.h"
#include "host/EdInput.h"
#include "host/ScriptInput.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

class CommandLineFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_saved = gPyLang;
        gPyLang = ClTranslator();
        host::Input().Clear();
        host::ClearCommandLineOutput();
        host::TakeRecordedCommands();
    }
    void TearDown() override
    {
        host::Input().Clear();
        gPyLang = m_saved;
    }

    static void Answer(std::initializer_list<const wchar_t*> lines)
    {
        for (const wchar_t* line : lines)
            host::Input().Push(line);
    }
    // The command line printed since the last call.
    static std::wstring Output()
    {
        std::wstring output = host::CommandLineOutput();
        host::ClearCommandLineOutput();
        return output;
    }

private:
    ClTranslator m_saved;
    CScratchFolder m_folder;
};
