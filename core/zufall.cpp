#include "core/zufall.h"

#include <chrono>

TZufall ZufallAusUhr()
{
    const auto jetzt = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return TZufall(static_cast<std::uint64_t>(jetzt));
}
