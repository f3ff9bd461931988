/*
 * Holds the wording of the refusals in one constant table and looks a text up by the refusal's
 * number. Position is the only link between the two: kOneEquals has the value 1 and so gets the
 * second entry. A text therefore has to be added, moved or removed together with its enumerator.
 * Neighbouring literals without a comma between them form one entry, as in the long texts split
 * over two lines, so a lost comma would join two texts and shift those after it by one. Two
 * entries can read alike, so the wording does not always tell which rule fired.
 */
#include "messages/refusal.h"

#include <array>

namespace jelk {
namespace {

// In the order of the enum.
constexpr std::array<TextView, kRefusalCount> kTexts = {
    u"",
    u"Jelket skal ha ett likhetstegn.",
    u"Jelket skal ha én nufe som x.",
    u"Jelket skal minst ha ett innfallig kest.",
    u"Bruk kun tegnene; x0123456789.+-·:/\\=().",
    u"Det skal være like mange `(` som `)` i jelket.",
    u"Det skal være like mange `(` som `)` i hvert halvjelk.",
    u"Hver gjerning skal stå for seg selv, men kan ha et ejomtegn på høyresiden.",
    u"Stikket skal ikke stå først i tall.",
    u"Stikket skal ikke stå sist i tall.",
    u"Det skal kun være ett stikk i tall.",
    u"Ejom, tall eller begynnelsesparentes skal stå først i halvjelk.",
    u"Tall eller endelsesparentes skal stå sist i halvjelk.",
    u"Kun ett ejom mellom begynnelsesparenteser.",
    u"Kun ett ejom fremfor første kest i lag.",
    u"Alltid skal `(` stå før `)` i halvjelk.",
    u"Alltid `(` dersom parentes står til venstre for tall.",
    u"Alltid `(` dersom parentes står til høyre for tall.",
    u"Alltid `(` dersom parentes står til venstre for gjerning.",
    u"Alltid `(` dersom parentes står til høyre for gjerning.",
    u"Alltid `(` dersom parentes står til venstre for `(`.",
    u"Alltid `(` dersom parentes står til høyre for `(`.",
    u"Alltid `(` dersom parentes står til venstre for `(`.",
    u"Alltid `(` dersom parentes står til høyre for `)`.",
    u"Det skal ikke være parentes kring tall.",
    u"Virkerer kan ikke brukes som enkelttal i tall.",
    u"Det skal ikke være parentes kring halvjelk med kun ett kest.",
    u"Jelket kan ikke inneholde tvefoldige parenteser.",
    u"Tillegging ogell fratrekking kan ikke stå sammen med andre gjerninger enn seg selv innbyrdes "
    u"det samme laget.",
    u"Ganging kan ikke stå sammen med andre gjerningar enn seg selv innbyrdes det samme laget.",
    u"Deling kan ikke stå sammen med andre gjerningar innbyrdes det samme laget.",
    u"Opphøying kan ikke stå sammen med andre gjerningar innbyrdes det samme laget.",
    u"I denne utgaven av jelkforskriften kan ikke et halvjelk være tomt.",
    u"I denne utgaven av jelkforskriften skal det stå en gjerning mellom tall og parentes.",
    u"I denne utgaven av jelkforskriften skal hver gjerning stå mellom to kest eller parenteser.",
    u"I denne utgaven av jelkforskriften kan ikke nufen være en opphøyer.",
    u"I denne utgaven av jelkforskriften kan ikke nufen være en nedhøyer.",
    u"I denne utgaven av jelkforskriften kan det bare være én deling, opphøying eller nedhøying i "
    u"laget med nufen.",
    u"I denne utgaven av jelkforskriften kan ikke nufen skilles ut av dette jelket.",
    u"I denne utgaven av jelkforskriften er det ikke mulig å nedhøye mottall.",
    u"I denne utgaven av jelkforskriften kan ikke dette halvjelket regnes ut.",
    u"I denne utgaven av jelkforskriften blir utregningen for lang.",
    u"Mengde tidelinger i utfallsarten ved mellomregning skal være et heltall fra 0 til 100000.",
    u"Mengde tidelinger i utfallsarten til utfall ved siste regning skal være et heltall fra 0 til "
    u"100000.",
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
    u"ved tilnærmingen. Det er trang for én art i tillegg når avrunding er valgt for tilnærmingen.",
};

}  // namespace

// The index is not checked, so the argument must be one of the enumerators up to kLast. The
// table's size comes from kLast: kTooFewIntermediatePlaces is 52, which gives 53 entries, numbered
// 0 to 52. A refusal added after it would get 53 and be read past the end unless kLast is moved
// along. The compiler rejects a text too many, but with one too few it fills the last entry with a
// default value and says nothing. The characters are string literals, which last as long as the
// program runs.
TextView RefusalText(Refusal refusal) { return kTexts[static_cast<std::size_t>(refusal)]; }

}  // namespace jelk
