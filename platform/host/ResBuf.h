// Result-buffer lists built and released for the host.
#pragma once

#include "host/AcDb.h"

// A new list of the value pairs given, ended by 0 or RTNONE (so an entity type is RTDXF0, not
// group 0): a type (RTSTR, RTDXF0, the DXF groups -4 and 1 to 9: text; RTREAL, groups 38 to 59: double;
// RTSHORT, groups 60 to 79: int; RTLONG, groups 90 to 99: int32_t; RTPOINT, RT3DPOINT, groups 10 to 17: const
// double* to three values) and its value. Null for a type of none of these or an empty list.
resbuf* acutBuildList(int rtype, ...);
// Releases a list and every text it holds.
int acutRelRb(resbuf* rb);
