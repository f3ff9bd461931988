#include "messages/school_refusal.h"

#include <array>

namespace jelk {
namespace {

// In the order of the enum.
constexpr std::array<TextView, kSchoolRefusalCount> kTexts = {
    u"",
    u"Det står ikke noe likhetstegn «=».",
    u"Det står mer enn ett likhetstegn «=».",
    u"Den ene siden av likhetstegnet er tom.",
    u"Det står ingen x å løse for.",
    u"x står i en eksponent, og slike jelk kan ikke Jelk løse.",
    u"Tegnet «{}» hører ikke til skolenotasjonen.",
    u"En parentes «(» blir ikke lukket.",
    u"En parentes «)» blir lukket uten å være åpnet.",
    u"Det står ingenting mellom «(» og «)».",
    u"Etter «{}» mangler det et tall, x eller en parentes.",
    u"Foran «{}» mangler det et tall, x eller en parentes.",
    u"Et desimalkomma skal stå mellom to sifre, som i 2,5.",
    u"Et tall har mer enn ett desimalkomma.",
    u"Et tall står rett etter x eller en potens. Skriv gangetegnet, som i x·2, eller ^ for en "
    u"potens, som i x^2.",
    u"En ganging uten gangetegn rett etter en deling kan leses på to måter. Skriv parentes, som i "
    u"1:(2x) eller (1:2)x.",
    u"Det er uklart hvor mye som står under rottegnet. Skriv parentes, som i √(2x) eller (√2)x.",
    u"Etter sqrt skal det stå en parentes, som i sqrt(x+1).",
    u"Parentesene, potensene og røttene ligger i for mange lag inni hverandre.",
    u"x står mer enn én gang, og x ganges med x. Jelk samler x-ene bare i likninger av "
    u"første grad, som 2x+3=x+5.",
    u"x står mer enn én gang, og én av dem står i en potens. Jelk samler x-ene bare i "
    u"likninger av første grad, som 2x+3=x+5.",
    u"x står mer enn én gang, og én av dem står under et rottegn. Jelk samler x-ene bare i "
    u"likninger av første grad, som 2x+3=x+5.",
    u"x står mer enn én gang, og én av dem står i en nevner. Jelk samler x-ene bare i "
    u"likninger av første grad, som 2x+3=x+5.",
    u"Likningen blir for lang når x-ene samles.",
};

constexpr TextView kSlot = u"{}";

}  // namespace

TextView SchoolRefusalText(SchoolRefusal refusal) {
  return kTexts[static_cast<std::size_t>(refusal)];
}

Text SchoolRefusalMessage(SchoolRefusal refusal, TextView character) {
  Text text(SchoolRefusalText(refusal));
  const std::size_t slot = text.find(kSlot);
  if (slot != Text::npos) text.replace(slot, kSlot.size(), character);
  return text;
}

}  // namespace jelk
