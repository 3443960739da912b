// The drawing's section label styles, made at least three, for the tests that choose among them.
#pragma once

#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The names of the working drawing's section label styles, three at least.
inline std::vector<std::wstring> TriStilaPreseka()
{
    std::vector<std::wstring> imena;
    CBaseManager mgr;
    CDokument* d = CDokument::getW(mgr);
    AConfigList* lista = d ? d->GetStilKoteW().ConfigListW(PoprecniPresek) : nullptr;
    EXPECT_TRUE(lista);
    while (lista && lista->Count() < 3)
        if (!lista->Add(-1))
        {
            ADD_FAILURE() << "no room for another style";
            break;
        }
    for (int i = 0; lista && i < lista->Count(); ++i)
        imena.push_back(lista->Name(i).GetString());
    if (d) mgr.closeobj(d);
    return imena;
}
