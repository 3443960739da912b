// Page-header trees for the tests: cells, splits, chains of levels, headers that hold them, and
// the checks of their parent links.
#pragma once

#include "settings/RepZaglavlje.h"
#include "settings/RepZaglavljeNodeRichText.h"
#include "settings/RepZaglavljeNodeSplit.h"
#include "settings/tests/ZapisStila.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace StabloZaglavlja
{
using CNode = CRepZaglavljeNode;
using CSplit = CRepZaglavljeNodeSplit;
using CCell = CRepZaglavljeNodeRichText;

// A cell with the mask and these bytes (none: the default text).
inline CCell* Celija(unsigned maska = 0, const char* tekst = nullptr)
{
    auto* c = new CCell;
    c->SetBorderMask(maska);
    if (tekst)
    {
        CByteArray b;
        b.SetSize((int)std::strlen(tekst));
        if (*tekst) std::memcpy(b.GetData(), tekst, std::strlen(tekst));
        c->SetRichText(b);
    }
    return c;
}

inline CSplit* Podela(double pct, bool vertikalna, CNode* prvi, CNode* drugi)
{
    auto* s = new CSplit(pct, vertikalna);
    s->SetSubNode1(prvi);
    s->SetSubNode2(drugi);
    return s;
}

// A tree of the given number of levels: each split holds an empty cell and the next level.
inline CNode* Lanac(int nivoa)
{
    CNode* n = Celija(nivoa, "{\\rtf1 dno}");
    for (int i = 1; i < nivoa; ++i)
        n = Podela(0.5, i % 2 == 0, Celija(i, ""), n);
    return n;
}

// The header record of a tree: the version, then the root's node record.
inline std::string Slika(const CNode* koren)
{
    CFiler filer;
    filer.open(AFiler::omWrite);
    const int32_t verzija = 1;
    filer.write(&verzija, 4, 1);
    EXPECT_TRUE(CNode::NodeToFiler(filer, koren));
    filer.close();
    std::string b(filer.GetEOF(), '\0');
    filer.open(AFiler::omRead);
    filer.read(b.data(), 1, filer.GetEOF());
    filer.close();
    return b;
}

// A header that holds the tree (which it takes).
inline CRepZaglavlje Zaglavlje(CNode* koren)
{
    CRepZaglavlje z;
    EXPECT_TRUE(IzFilera(z, Slika(koren)));
    delete koren;
    return z;
}

inline CSplit* Split(CNode* n)
{
    EXPECT_TRUE(n && n->GetType() == CNode::entSplit);
    return static_cast<CSplit*>(n);
}

inline std::vector<CNode*> Lista(const CRepZaglavljeNodeList& l)
{
    std::vector<CNode*> v;
    for (POSITION pos = l.GetHeadPosition(); pos;)
        v.push_back(l.GetNext(pos));
    return v;
}

// Every parent link in the tree points at the split that holds the node.
inline void ProveriRoditelje(const CNode* n)
{
    if (n->GetType() != CNode::entSplit) return;
    const auto* s = static_cast<const CSplit*>(n);
    for (const CNode* dete : {s->GetSubNode1(), s->GetSubNode2()})
    {
        ASSERT_NE(nullptr, dete);
        EXPECT_EQ(s, dete->GetParent());
        ProveriRoditelje(dete);
    }
}
} // namespace StabloZaglavlja
