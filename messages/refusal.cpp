#include "messages/refusal.h"

#include <array>

namespace jelk {
namespace {

// In the order of the enum.
constexpr std::array<TextView, kRefusalCount> kTexts = {
    u"Mengde tidelinger i utfallsarten ved mellomregning skal være et heltall fra 0 til 100000.",
    u"Mengde tidelinger i utfallsarten til utfall ved siste regning skal være et heltall fra 0 "
    u"til 100000.",
    u"Størstearten valgt for tilnærmingen skal være et heltall fra -100000 til 100000.",
    u"Minstearten valgt for tilnærmingen skal være et heltall fra -100000 til 100000 eller en av "
    u"bokstavene M, N, Å, I, V, W og X.",
    u"Mengde arter ved tilnærmingen skal være et heltall fra 1 til 100000.",
    u"Grunntall i utfallsarten ved mellomregning skal være A.",
    u"Grunntall i utfallsarten til utfall ved siste regning skal være A.",
    u"Minstearten valgt for tilnærmingen kan ikke være større enn størstearten.",
    u"Minstearten valgt for tilnærmingen er for stor.",
    u"Størstearten valgt for tilnærmingen er for liten.",
    u"Det må minst være like mange tidelinger i utfallsarten ved mellomregning som i mengde arter "
    u"ved tilnærmingen. Det er trang for én art i tillegg når avrunding er valgt for "
    u"tilnærmingen.",
};

}  // namespace

TextView RefusalText(Refusal refusal) { return kTexts[static_cast<std::size_t>(refusal)]; }

}  // namespace jelk
