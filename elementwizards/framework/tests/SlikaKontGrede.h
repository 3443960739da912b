// The stored image of a continuous beam of one default span with empty bar groups and the
// constructed values otherwise, built field by field; and kind 4 input made from it.
#pragma once

#include "entitystore/WizardData.h"
#include "testkit/Zapis.h"

#include <memory>
#include <string>

inline CZapis& DeoGrede(CZapis& z)
{
    z.I(1).D(2.0).D(0.4).D(0.25).I(0).I(6);
    z.S(u"").S(u"").I(2);
    z.S(u"").S(u"").D(0.2).I(0).D(0.1);
    return z.S(u"").S(u"").I(2);
}

inline CZapis& PoljeGrede(CZapis& z)
{
    DeoGrede(z.I(1)).D(0.3).D(0.3);
    return z.S(u"").S(u"").I(2).S(u"").S(u"").I(2).I(1).I(1).I(1);
}

inline CZapis& KonzolaGrede(CZapis& z)
{
    return DeoGrede(z.I(1)).I(1).I(1);
}

// naziv: the set name; the image starts with it.
inline std::string SlikaKontGrede(const std::u16string& naziv = u"")
{
    CZapis z;
    z.I(1).S(naziv).S(u"").D(0.02).I(1).I(1);
    PoljeGrede(z);
    z.I(0).I(0);
    KonzolaGrede(z);
    KonzolaGrede(z);
    z.D(0.2).D(0.05).S(u"").I(0).D(0.05).I(1).I(1).D(50).D(0.15).I(1).I(1).S(u"").D(50).I(0).I(1).I(1).I(1);
    return z.Bajtovi();
}

// Kind 4 input of one span, made by its factory.
inline std::unique_ptr<AWizardData> KontGredaSaJednimPoljem()
{
    std::unique_ptr<AWizardData> w(CRegisterWizardFactory::Napravi(ewiKontGreda));
    CUcitanFiler f(SlikaKontGrede());
    if (!w || !w->FromFiler(f)) return nullptr;
    return w;
}
