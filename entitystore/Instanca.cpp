#include "entitystore/Instanca.h"

ACRX_DEFINE_MEMBERS(AInstanca)
