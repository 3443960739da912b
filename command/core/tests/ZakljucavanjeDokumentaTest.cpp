// The document lock around a change from a modeless window: taken only when nobody holds it and
// given back only by whoever took it.
#include "command/core/ZakljucavanjeDokumenta.h"
#include "host/DocManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ZakljucavanjeDokumentaTests
{
namespace
{
enum class EStanje
{
    Slobodan,
    KomandaDrzi,
    Odbija,
    BezDokumenta,
};

// The host as the row asks: the current document unlocked, held by a command, refusing locks,
// or no drawing open.
void Postavi(EStanje stanje)
{
    acDocManager->unlockAfterCommand();
    acDocManager->refuseLocks(stanje == EStanje::Odbija);
    acDocManager->setNoDocument(stanje == EStanje::BezDokumenta);
    if (stanje == EStanje::KomandaDrzi)
    {
        ASSERT_TRUE(acDocManager->lockForCommand(L"LINE"));
    }
}

void Vrati()
{
    acDocManager->refuseLocks(false);
    acDocManager->setNoDocument(false);
    acDocManager->unlockAfterCommand();
}

AcAp::DocLockMode Mod()
{
    AcApDocument* d = acDocManager->curDocument();
    return d ? d->myLockMode() : AcAp::kNone;
}

const struct
{
    const char* opis;
    EStanje stanje;
    BYTE zastavica;
    AcAp::DocLockMode tokom, posle;
} kSlucajevi[] = {
    {"not locked", EStanje::Slobodan, 1, AcAp::kWrite, AcAp::kNotLocked},
    {"held by a command", EStanje::KomandaDrzi, 0, AcAp::kWrite, AcAp::kWrite},
    {"refused", EStanje::Odbija, 0, AcAp::kNotLocked, AcAp::kNotLocked},
    {"no document", EStanje::BezDokumenta, 0, AcAp::kNone, AcAp::kNone},
};

TEST(ZakljucavanjeDokumentaTest, FlagAndEndFollowTheLockState)
{
    for (const auto& s : kSlucajevi)
    {
        ASSERT_NO_FATAL_FAILURE(Postavi(s.stanje));
        BYTE zastavica = 7;
        EXPECT_EQ(s.zastavica, LockCurrentDocumentIfUnlocked(zastavica)) << s.opis;
        EXPECT_EQ(s.zastavica, zastavica) << s.opis;
        EXPECT_EQ(s.tokom, Mod()) << s.opis;
        UnlockCurrentDocumentIfLocked(zastavica);
        EXPECT_EQ(s.posle, Mod()) << s.opis;
        Vrati();
    }
}

// The scope gives the lock back on every way out, an exception included, and only its own.
TEST(ZakljucavanjeDokumentaTest, ScopeUnlocksOnEveryWayOut)
{
    for (const auto& s : kSlucajevi)
    {
        ASSERT_NO_FATAL_FAILURE(Postavi(s.stanje));
        try
        {
            CZakljucavanjeDokumenta zakljucavanje;
            EXPECT_EQ(s.zastavica != 0, zakljucavanje.Zakljucao()) << s.opis;
            EXPECT_EQ(s.tokom, Mod()) << s.opis;
            throw std::runtime_error("out");
        }
        catch (const std::runtime_error&)
        {
        }
        EXPECT_EQ(s.posle, Mod()) << s.opis;
        Vrati();
    }
}
} // namespace
} // namespace ZakljucavanjeDokumentaTests
