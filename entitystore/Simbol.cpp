#include "entitystore/Simbol.h"

ACRX_DEFINE_MEMBERS(ASimbol)
ACRX_DEFINE_MEMBERS(ASimbolSaStilomKotiranja)
ACRX_DXF_DEFINE_MEMBERS(CSimbolPresekaIzvoriste, ASimbol, 0, L"S4SIMBOLPRESEKAIZVORISTE", L"Stavrix7")
ACRX_DXF_DEFINE_MEMBERS(CSimbolPresekaOdrediste, ASimbolSaStilomKotiranja, 0, L"S4SIMBOLPRESEKAODREDISTE",
                        L"Stavrix7")
