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

// The drawing text without the proxy graphics of its entities, which a live entity draws anew.
inline std::string BezGrafike(const std::string& tekst)
{
    std::string ostatak;
    bool zajednicki = false;
    for (size_t i = 0; i < tekst.size();)
    {
        const size_t kraj = tekst.find('\n', tekst.find('\n', i) + 1);
        const std::string par = tekst.substr(i, kraj == std::string::npos ? std::string::npos : kraj + 1 - i);
        const std::string kod =
            par.substr(par.find_first_not_of(' '), par.find('\n') - par.find_first_not_of(' '));
        if (kod == "100" || kod == "0") zajednicki = par.find("\nAcDbEntity\n") != std::string::npos;
        if (!(zajednicki && (kod == "92" || kod == "310"))) ostatak += par;
        if (kraj == std::string::npos) break;
        i = kraj + 1;
    }
    return ostatak;
}

// For each damage: the drawing text with its first `zapis` replaced by `zamena`, opened from a
// file of the folder, reads with status 151 for the record and saves back the same text (but for
// the graphics of the entities that draw anew); `posle` then looks at the drawing.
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
        EXPECT_EQ(BezGrafike(tekst), BezGrafike(Tekst(db)));
        if (posle) posle(s, db);
    }
}
