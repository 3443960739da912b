// Damaged records of a saved drawing: each must stay a proxy and be saved back as it was.
#pragma once

#include "testkit/TestKlase.h"
#include "host/Arx.h"
#include "os/CodePage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>

struct SOstecenje
{
    const char *ime, *zapis, *zamena;
};

// For each damage: the drawing text with its first `zapis` replaced by `zamena`, opened from a
// file of the folder, reads with status 151 for the record and saves back the same text;
// `posle` then looks at the drawing.
inline void ZapisiOstajuProksi(const std::string& folder, const std::string& original,
                               std::initializer_list<SOstecenje> ostecenja,
                               const std::function<void(const SOstecenje&, AcDbDatabase&)>& posle = nullptr)
{
    for (const SOstecenje& s : ostecenja)
    {
        SCOPED_TRACE(s.ime);
        std::string tekst = original;
        size_t i = tekst.find(s.zapis);
        ASSERT_NE(std::string::npos, i);
        tekst.replace(i, strlen(s.zapis), s.zamena);
        const std::string putanja = folder + "/izmenjen.dxf";
        std::ofstream(putanja, std::ios::binary) << tekst;
        AcDbDatabase db(false);
        host::ClearCommandLineOutput();
        ASSERT_EQ(Acad::eOk, db.dxfIn(CString(os::Utf8ToWide(putanja))));
        EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"status 151"))
            << host::CommandLineOutput();
        EXPECT_EQ(tekst, Tekst(db));
        if (posle) posle(s, db);
    }
}
