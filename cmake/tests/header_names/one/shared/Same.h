// One of two headers that answer to "shared/Same.h".
#pragma once
