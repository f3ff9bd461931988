/*
 * Pins down which notation a typed equation is read as and the exact text each writer makes of it.
 * A table drives the plain-text cases through ReadTyped, and separate tests compare whole strings
 * of rich text and MathML. The last two follow the rewrite and its collection block, including the
 * cases where nothing may be offered.
 */
#include "school/reading.h"

#include <gtest/gtest.h>

namespace jelk {
namespace {

// Typed and plain are UTF-8, so a failing row can be printed as it stands; typed is converted
// before it is read.
struct ReadingRow {
  const char* typed;
  Reading::Kind kind;
  const char* plain;
};

// Jelk's notation as Jelk solves it, school notation with its Jelk form.
const ReadingRow kReadings[] = {
    {"x/4=3", Reading::Kind::kJelk, "x^4 = 3"},
    {"x / 4 = 3", Reading::Kind::kJelk, "x^4 = 3"},
    {"(x+2)/3=4", Reading::Kind::kJelk, "(x + 2)^3 = 4"},
    {"-x/2=9", Reading::Kind::kJelk, "(−x)^2 = 9"},
    {"2/3/2=x", Reading::Kind::kJelk, "(2^3)^2 = x"},
    {"x=2/(3/2)", Reading::Kind::kJelk, "x = 2^(3^2)"},
    {"x/-1=4", Reading::Kind::kJelk, "x^(−1) = 4"},
    {"(x+1)\\2=3", Reading::Kind::kJelk, "√(x + 1) = 3"},
    {"x=8\\3", Reading::Kind::kJelk, "x = ∛8"},
    {"x=16\\4", Reading::Kind::kJelk, "x = ∜16"},
    {"x=8\\5", Reading::Kind::kJelk, "x = √[5]8"},
    {"x=2·-3", Reading::Kind::kJelk, "x = 2·(−3)"},
    {"3-(x+1)=5", Reading::Kind::kJelk, "3 − (x + 1) = 5"},
    {"(2·x)+3=11", Reading::Kind::kJelk, "2·x + 3 = 11"},
    {"x:2:3=1", Reading::Kind::kJelk, "x : 2 : 3 = 1"},
    {"x=12.5", Reading::Kind::kJelk, "x = 12.5"},
    {"2/x=8", Reading::Kind::kJelk, "2^x = 8"},
    {"2x+3=11", Reading::Kind::kSchool, "Skolenotasjon: 2x + 3 = 11 → (2·x)+3=11"},
    {"3(x-1)=12", Reading::Kind::kSchool, "Skolenotasjon: 3(x − 1) = 12 → 3·(x-1)=12"},
    {"2,5x=10", Reading::Kind::kSchool, "Skolenotasjon: 2,5x = 10 → 2.5·x=10"},
    {"x/5+2=6", Reading::Kind::kSchool, "Skolenotasjon: x : 5 + 2 = 6 → (x:5)+2=6"},
    {"x^2=9", Reading::Kind::kSchool, "Skolenotasjon: x^2 = 9 → x/2=9"},
    {"√(x+1)=3", Reading::Kind::kSchool, "Skolenotasjon: √(x + 1) = 3 → (x+1)\\2=3"},
    {"-x^2=-4", Reading::Kind::kSchool, "Skolenotasjon: −x^2 = −4 → -(x/2)=-4"},
    {"x·12%=3", Reading::Kind::kSchool, "Skolenotasjon: x·12% = 3 → x·(12:100)=3"},
    {"(x:2)%=1", Reading::Kind::kSchool, "Skolenotasjon: (x : 2)% = 1 → (x:2):100=1"},
    {"(2:3)x=1", Reading::Kind::kSchool, "Skolenotasjon: (2 : 3)x = 1 → (2:3)·x=1"},
    {"x-(-3)=5", Reading::Kind::kJelk, "x − (−3) = 5"},
    {"x·(-3)=6,0", Reading::Kind::kSchool, "Skolenotasjon: x·(−3) = 6,0 → x·-3=6.0"},
    {"x+3", Reading::Kind::kNone, ""},
    {"x+x=4", Reading::Kind::kSchool, "Skolenotasjon: x + x = 4 → (1+1)·x=4"},
    {"2x+3=x+5", Reading::Kind::kSchool, "Skolenotasjon: 2x + 3 = x + 5 → (2-1)·x=5-3"},
    {"2·x+3=x+5", Reading::Kind::kSchool, "Skolenotasjon: 2·x + 3 = x + 5 → (2-1)·x=5-3"},
    {"x·x=4", Reading::Kind::kNone, ""},
    {"", Reading::Kind::kNone, ""},
};

// The order of the two notations is what the rows guard. In x/4=3 the "/" is a power, yet x/5+2=6
// is expected as a division: JelkReader alone could parse it, so the row holds only while
// CheckEquation refuses it.
TEST(ReadTyped, ReadsJelksNotationOrSchoolNotation) {
  for (const ReadingRow& row : kReadings) {
    const Reading reading = ReadTyped(FromUtf8(row.typed));
    // The kind is compared on its own because the plain text alone would not tell which reading
    // was made. EXPECT lets the remaining rows run after a failure.
    EXPECT_EQ(reading.kind, row.kind) << row.typed;
    EXPECT_EQ(ToUtf8(ReadingAsPlainText(reading)), row.plain) << row.typed;
  }
}

TEST(ReadTyped, WritesRichTextForTheWindow) {
  EXPECT_EQ(ReadingAsRichText(ReadTyped(u"x/4=3")), u"<i>x</i><sup>4</sup> = 3");
  EXPECT_EQ(ReadingAsRichText(ReadTyped(u"2x+3=11")),
            u"Skolenotasjon: 2<i>x</i> + 3 = 11 → (2·x)+3=11");
  // A square root shows no index, while the fifth root below carries its 5 as a superscript before
  // the sign.
  EXPECT_EQ(ReadingAsRichText(ReadTyped(u"(x+1)\\2=3")),
            u"√<span style=\"text-decoration: overline\">"
            u"<i>x</i> + 1</span> = 3");
  EXPECT_EQ(ReadingAsRichText(ReadTyped(u"x=8\\5")),
            u"<i>x</i> = <sup>5</sup>√<span style=\"text-decoration: overline\">8</span>");
  EXPECT_EQ(ReadingAsRichText(ReadTyped(u"x+3")), u"");
}

TEST(ReadTyped, WritesMathMlForThePage) {
  EXPECT_EQ(ReadingAsMathMl(ReadTyped(u"x/4=3")),
            u"<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mrow><msup><mi>x</mi><mn>4</mn>"
            u"</msup><mo>=</mo><mn>3</mn></mrow></math>");
  // U+2062 is the invisible multiplication sign: the product in 2x is marked up as one although
  // nothing is seen between 2 and x.
  EXPECT_EQ(
      ReadingAsMathMl(ReadTyped(u"2x+3=11")),
      u"Skolenotasjon: <math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mrow><mrow><mrow>"
      u"<mn>2</mn><mo>\u2062</mo><mi>x</mi></mrow><mo>+</mo><mn>3</mn></mrow><mo>=</mo><mn>11</mn>"
      u"</mrow></math> → <code>(2·x)+3=11</code>");
  // The minus stands inside the root, since Jelk's sign belongs to the operand: -x\\3 is the cube
  // root of -x.
  EXPECT_EQ(ReadingAsMathMl(ReadTyped(u"-x\\3=2")),
            u"<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mrow><mroot><mrow>"
            u"<mo form=\"prefix\">−</mo><mi>x</mi></mrow><mn>3</mn></mroot><mo>=</mo><mn>2</mn>"
            u"</mrow></math>");
}

TEST(OfferedRewrite, OnlyForTextThatIsNotJelksNotation) {
  EXPECT_EQ(OfferedRewrite(u"2x+3=11"), u"(2·x)+3=11");
  EXPECT_EQ(OfferedRewrite(u"2(x+1)=8"), u"2·(x+1)=8");
  // Empty because the text already is Jelk's notation; x·x=4 below is empty because it has no
  // reading at all.
  EXPECT_EQ(OfferedRewrite(u"x/4=3"), u"");
  EXPECT_EQ(OfferedRewrite(u"x+x=4"), u"(1+1)·x=4");
  EXPECT_EQ(OfferedRewrite(u"x·x=4"), u"");
  // 2000 ones and "x=2" make 2003 characters, over the limit, though a number before x is
  // otherwise ordinary school notation.
  EXPECT_EQ(OfferedRewrite(Text(kLongestReading, u'1') + u"x=2"), u"");
  EXPECT_EQ(OfferQuestion(u"(2·x)+3=11"), u"Mente du (2·x)+3=11?");
}

// The offer carries the "Samling:" block where x was collected, for the
// panel to show in front of the solve of the offered form.
TEST(OfferFor, CarriesTheCollectionBlock) {
  const Offer collected = OfferFor(u"3(x-2)=2(x+1)");
  // The numbers are gathered but not worked out: 3x-3·2=2x+2·1 becomes (3-2)·x=(2·1)+(3·2), that
  // is 1·x=8, and x=8 makes both typed sides 18.
  EXPECT_EQ(collected.jelkForm, u"(3-2)·x=(2·1)+(3·2)");
  // Each line gets one "\n", so the two at the end mean that the block closes with an empty line,
  // which sets it apart from the solve that follows.
  EXPECT_EQ(collected.panelHead,
            "Samling:\n3(x − 2) = 2(x + 1)\n3x − 3·2 = 2x + 2·1\n3x − 2x = 2·1 + 3·2\n"
            "(3 − 2)x = 2·1 + 3·2\n(3-2)·x=(2·1)+(3·2)\n\n");
  const Offer once = OfferFor(u"2x+3=11");
  EXPECT_EQ(once.jelkForm, u"(2·x)+3=11");
  // With a single x nothing is collected, so a form is offered without a block.
  EXPECT_EQ(once.panelHead, "");
  EXPECT_EQ(OfferFor(u"x/4=3").jelkForm, u"");
  EXPECT_EQ(OfferFor(u"x·x=4").panelHead, "");
}

}  // namespace
}  // namespace jelk
