#include <gtest/gtest.h>

namespace ManagerZaPromenuPozicijaMrezeTests
{
} // namespace ManagerZaPromenuPozicijaMrezeTests
