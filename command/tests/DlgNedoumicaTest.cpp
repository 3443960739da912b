#include <gtest/gtest.h>

namespace DlgNedoumicaTests
{
} // namespace DlgNedoumicaTests
