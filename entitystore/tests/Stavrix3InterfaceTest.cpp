/*
 * Opens a database through AStavrix3Interface::PosleOtvaranjaCrteza once per row of a table and
 * checks what the call did to it. The probe converter is made by the registered factory inside
 * that call, so the test never holds it and the two talk through the global gStanje. Each row
 * resets gStanje, then sets the environment variable and the factory, and only then makes the
 * call. Afterwards the counters, the command line text and the database itself are compared with
 * the row.
 */
#include "entitystore/Stavrix3Interface.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DbDictionary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace
{
// The test sets legacy and baci before the call; CProba writes the other members, and the test
// reads them afterwards.
struct SStanje
{
    bool legacy = false, baci = false;
    int pitan = 0, prevodi = 0;
    bool imaDokument = false;
    AcDbDatabase* podrazumevana = nullptr;
} gStanje;

class CProba : public AStavrix3Interface
{
public:
    void Convert() override
    {
        ++gStanje.prevodi;
        gStanje.podrazumevana = CDefaultBaseAutoSwitch::DefaultDb();
        CBaseManager mgr(nullptr);
        CId id;
        gStanje.imaDokument = CDokument::exists(mgr, id);
        if (!gStanje.baci) return;
        // Something written before the failure.
        AcDbDictionary* named = nullptr;
        // This write goes into the default database, so the entry POLA would stay in the opened
        // drawing if the failure were not rolled back.
        CDefaultBaseAutoSwitch::DefaultDb()->getNamedObjectsDictionary(named, AcDb::kForWrite);
        auto* d = new AcDbDictionary;
        AcDbObjectId novi;
        named->setAt(L"POLA", d, novi);
        d->close();
        named->close();
        throw std::runtime_error("proba");
    }
    bool IsLegacy(AcDbDatabase*) override
    {
        ++gStanje.pitan;
        return gStanje.legacy;
    }
};

AStavrix3Interface* Napravi()
{
    return new CProba;
}

AStavrix3Interface* Nista()
{
    return nullptr;
}

class Stavrix3InterfaceTest : public ::testing::Test
{
protected:
    // Factory and environment variable belong to the whole process, so without this a later test
    // would open its drawings with this probe.
    void TearDown() override
    {
        AStavrix3Interface::RegisterFactory(nullptr);
        unsetenv("STV_LEGACY_NO_CONVERT");
    }
};
} // namespace

TEST_F(Stavrix3InterfaceTest, OneAskPerOpenAndOneConversionWithADocumentWhenLegacy)
{
    unsetenv("STV_LEGACY_NO_CONVERT");
    const struct
    {
        AStavrix3Interface::Fabrika fabrika;
        bool legacy, baci;
        // Null leaves STV_LEGACY_NO_CONVERT unset; with "1" even a legacy drawing gives 0
        // questions and 0 conversions.
        const char* bez;
        int pitan, prevodi;
    } slucajevi[] = {
        {nullptr, true, false, nullptr, 0, 0}, {Napravi, false, false, nullptr, 1, 0},
        {Napravi, true, false, nullptr, 1, 1}, {Napravi, true, true, nullptr, 1, 1},
        {Napravi, true, false, "1", 0, 0},     {Nista, true, false, nullptr, 0, 0},
    };
    for (const auto& s : slucajevi)
    {
        gStanje = {};
        gStanje.legacy = s.legacy;
        gStanje.baci = s.baci;
        if (s.bez)
            setenv("STV_LEGACY_NO_CONVERT", s.bez, 1);
        else
            unsetenv("STV_LEGACY_NO_CONVERT");
        AStavrix3Interface::RegisterFactory(s.fabrika);
        AcDbDatabase db;
        host::ClearCommandLineOutput();
        AStavrix3Interface::PosleOtvaranjaCrteza(&db);
        EXPECT_EQ(s.pitan, gStanje.pitan);
        // A factory giving nothing or a failed conversion: one line, the drawing as it was.
        const bool javlja = s.fabrika == Nista || s.baci;
        EXPECT_EQ(javlja, host::CommandLineOutput().find(L"Stari crtez nije preveden") != std::wstring::npos)
            << s.pitan;
        AcDbDictionary* named = nullptr;
        ASSERT_EQ(Acad::eOk, db.getNamedObjectsDictionary(named, AcDb::kForRead));
        // Only the row with baci ever writes POLA, so there this proves the rollback; in the other
        // rows it holds trivially.
        EXPECT_FALSE(named->has(L"POLA"));
        named->close();
        EXPECT_TRUE(db.undoRecording());
        EXPECT_EQ(0, db.undoMarkDepth());
        EXPECT_EQ(s.prevodi, gStanje.prevodi);
        // Without a conversion both members still hold their reset values, so they are checked
        // only when Convert ran.
        if (s.prevodi)
        {
            EXPECT_TRUE(gStanje.imaDokument);
            EXPECT_EQ(&db, gStanje.podrazumevana);
        }
    }
}
