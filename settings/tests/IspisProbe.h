// Runs a probe program of the settings tests and reads its "name=value" lines.
#pragma once

#include "testkit/RunProgram.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

// Splits at the first '=', so "a=b=c" gives a the value "b=c". A repeated name keeps its last
// value, a line without '=' is skipped, and text after the last newline is dropped.
inline std::map<std::string, std::string> IspisProbe(const std::string& komanda)
{
    int kod;
    std::string ispis = RunProgram(komanda, kod);
    // A nonzero exit code fails the test, but the output is still parsed.
    EXPECT_EQ(0, kod) << komanda;
    std::map<std::string, std::string> izlaz;
    size_t pocetak = 0;
    for (size_t kraj; (kraj = ispis.find('\n', pocetak)) != std::string::npos; pocetak = kraj + 1)
    {
        std::string red = ispis.substr(pocetak, kraj - pocetak);
        size_t jednako = red.find('=');
        if (jednako != std::string::npos) izlaz[red.substr(0, jednako)] = red.substr(jednako + 1);
    }
    return izlaz;
}
