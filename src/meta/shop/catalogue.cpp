/*
 * Describes the shop's authored data to the type system and works out prices and rewards from the
 * equations typed into it. `Page::GetValue` writes the amount into the equation in place of `x`,
 * and a small recursive parser computes the result in fractions; only the final division is in
 * floating point. Bad text, division by zero and overflow surface as `std::invalid_argument`, and
 * the structure tries its equations when enabled so that this happens early.
 */
#include "meta/shop/catalogue.h"

#include <cctype>
#include <numeric>
#include <stdexcept>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"

namespace zeppit {
namespace {

/// An exact fraction, so that authored decimals such as 1.15 multiply without rounding: 1.15*100 is 115.
struct Fraction {
  std::int64_t numerator = 0;
  // Kept above zero by `Reduced`, which the operations other than negation go through; negation
  // leaves it alone.
  std::int64_t denominator = 1;
};

// Stops the calculation on overflow. Intermediate products count too, so a sum may be refused
// although its reduced result would fit.
std::int64_t Checked(bool overflowed, std::int64_t value) {
  if (overflowed) throw std::invalid_argument("The price equation gives a number too large to work out.");
  return value;
}

std::int64_t Times(std::int64_t a, std::int64_t b) {
  std::int64_t result = 0;
  return Checked(__builtin_mul_overflow(a, b, &result), result);
}

std::int64_t Plus(std::int64_t a, std::int64_t b) {
  std::int64_t result = 0;
  return Checked(__builtin_add_overflow(a, b, &result), result);
}

Fraction Reduced(std::int64_t numerator, std::int64_t denominator) {
  if (denominator == 0) throw std::invalid_argument("The price equation divides by zero.");
  // The sign belongs to the numerator, so that equal values have one form: 3/-6 becomes -1/2. Zero
  // becomes 0/1, as the divisor is then the denominator itself.
  if (denominator < 0) numerator = Times(numerator, -1), denominator = Times(denominator, -1);
  const std::int64_t divisor = std::gcd(numerator, denominator);
  return {numerator / divisor, denominator / divisor};
}

Fraction Add(Fraction a, Fraction b) {
  return Reduced(Plus(Times(a.numerator, b.denominator), Times(b.numerator, a.denominator)),
                 Times(a.denominator, b.denominator));
}
Fraction Negated(Fraction a) { return {Times(a.numerator, -1), a.denominator}; }
Fraction Multiply(Fraction a, Fraction b) {
  return Reduced(Times(a.numerator, b.numerator), Times(a.denominator, b.denominator));
}
// A zero divisor turns into a zero denominator, which `Reduced` rejects.
Fraction Divide(Fraction a, Fraction b) {
  return Reduced(Times(a.numerator, b.denominator), Times(a.denominator, b.numerator));
}

/// Numbers, + - * /, a leading minus and parentheses; blanks are passed over.
class Equation {
 public:
  // Keeps only a view, so the text must outlive the object.
  explicit Equation(std::string_view text) : text_(text) {}

  Fraction Evaluate() {
    const Fraction value = Sum();
    // Whatever is left over is an error: in "2 3" the number ends at the blank, and no operator
    // leads to the 3.
    if (Peek() != '\0') Fail("an unexpected character");
    return value;
  }

 private:
  // Moves past blanks but not past the character it returns; callers step over that with `++at_`.
  // A zero character stands for the end.
  char Peek() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    return at_ < text_.size() ? text_[at_] : '\0';
  }

  [[noreturn]] void Fail(std::string_view what) const {
    throw std::invalid_argument(
        fmt::format("The price equation \"{}\" has {} at character {}; write it as "
                    "\"150*x + 150\".",
                    text_, what, at_ + 1));
  }

  // Each `Product` is complete before its sign is applied, so * and / bind tighter. The loop works
  // from left to right: 10-4-3 is 3, not 9.
  Fraction Sum() {
    Fraction value = Product();
    for (char sign = Peek(); sign == '+' || sign == '-'; sign = Peek()) {
      ++at_;
      const Fraction next = Product();
      value = Add(value, sign == '+' ? next : Negated(next));
    }
    return value;
  }

  Fraction Product() {
    Fraction value = Factor();
    for (char sign = Peek(); sign == '*' || sign == '/'; sign = Peek()) {
      ++at_;
      const Fraction next = Factor();
      value = sign == '*' ? Multiply(value, next) : Divide(value, next);
    }
    return value;
  }

  Fraction Factor() {
    const char next = Peek();
    // The minus takes a whole factor, so `2*-3`, `--5` and `-(1+2)` are all accepted.
    if (next == '-') return ++at_, Negated(Factor());
    if (next == '(') {
      ++at_;
      // Starts over at the lowest precedence and stops at the first character it cannot use, which
      // must be the closing parenthesis.
      const Fraction value = Sum();
      if (Peek() != ')') Fail("a parenthesis that is not closed");
      ++at_;
      return value;
    }
    return Number();
  }

  Fraction Number() {
    Fraction value;
    bool anyDigit = false;
    bool afterPoint = false;
    for (; at_ < text_.size(); ++at_) {
      const char c = text_[at_];
      // A second point ends the number as a letter would. Both `5.` and `.5` pass, but a lone
      // point has no digit and fails.
      if (c == '.' && !afterPoint) {
        afterPoint = true;
      } else if (std::isdigit(static_cast<unsigned char>(c))) {
        anyDigit = true;
        value.numerator = Plus(Times(value.numerator, 10), c - '0');
        // Digits after the point raise both parts tenfold: 1.15 is collected as 115/100 and leaves
        // as 23/20.
        if (afterPoint) value.denominator = Times(value.denominator, 10);
      } else {
        break;
      }
    }
    if (!anyDigit) Fail("no number");
    return Reduced(value.numerator, value.denominator);
  }

  std::string_view text_;
  size_t at_ = 0;
};

/// Whole amounts, as the shop always passes, read as plain digits; others as the shortest decimal that reads back.
std::string AsText(double x) {
  // The bound keeps the cast within 64 bits; 7.0 becomes "7".
  if (x == std::trunc(x) && std::abs(x) < 1e15) return fmt::format("{}", static_cast<std::int64_t>(x));
  return fmt::format("{}", x);
}

}  // namespace

REGISTER_TYPE(ShopStructureScriptable);
REGISTER_TYPE_AS("Items", Items);
REGISTER_TYPE_AS("ItemsCustom", ItemsCustom);
REGISTER_TYPE_AS("ItemsCustomMesh", ItemsCustomMesh);

void Payment::Describe(Type<Payment>& type) {
  type.Field("usePayment", &Payment::usePayment)
      .Field("paymentType", &Payment::paymentType)
      .Field("paymentIcon", &Payment::paymentIcon)
      .Field("equation", &Payment::equation);
}

void Reward::Describe(Type<Reward>& type) {
  type.Field("useReward", &Reward::useReward)
      .Field("rewardType", &Reward::rewardType)
      .Field("rewardIcon", &Reward::rewardIcon)
      .Field("equation", &Reward::equation);
}

void Message::Describe(Type<Message>& type) {
  type.Field("useMessage", &Message::useMessage).Field("text", &Message::text).Term();
}

void Page::Describe(Type<Page>& type) {
  type.Field("name", &Page::name)
      .Term()
      .Field("identifier", &Page::identifier)
      .Field("unlockRandomly", &Page::unlockRandomly)
      .Field("payment", &Page::payment)
      .Field("reward", &Page::reward)
      .Field("message", &Page::message)
      .Field("row", &Page::row)
      .Field("column", &Page::column);
}

double Page::GetValue(const std::string& equation, double x) {
  std::string text;
  const std::string digits = AsText(x);
  // Plain text replacement: "150*x + 150" with 2 reads "150*2 + 150" and gives 450. Multiplication
  // must be written out, as "2x" with 3 reads 23. A negative amount works because a factor may
  // begin with a minus.
  for (const char c : equation) c == 'x' ? text += digits : text += c;
  const Fraction value = Equation(text).Evaluate();
  return static_cast<double>(value.numerator) / static_cast<double>(value.denominator);
}

void Category::Describe(Type<Category>& type) {
  type.Field("name", &Category::name)
      .Term()
      .Field("icon", &Category::icon)
      .Field("pages", &Category::pages)
      .Field("color", &Category::color);
}

void ShopStructure::Describe(Type<ShopStructure>& type) { type.Field("categories", &ShopStructure::categories); }

void ShopStructureScriptable::Describe(Type<ShopStructureScriptable>& type) {
  type.Field("shopStructure", &ShopStructureScriptable::shopStructure);
}

void ShopStructureScriptable::WhenEnabled() {
  // A mistyped price would otherwise first show as a fault when the player opens the page.
  for (const Category& category : shopStructure.categories) {
    for (const PagePtr& page : category.pages) {
      // Called only for the exception; the value is dropped. A payment or reward that is not in
      // use is not tried.
      if (page->payment.usePayment) page->GetPaymentValue(0);
      if (page->reward.useReward) page->GetRewardValue(0);
    }
  }
}

void ItemConfig::Describe(Type<ItemConfig>& type) {
  type.Field("name", &ItemConfig::name)
      .Term()
      .Field("id", &ItemConfig::id)
      .Field("tags", &ItemConfig::tags)
      .Field("icon", &ItemConfig::icon)
      .Field("preview3D", &ItemConfig::preview3D)
      .Field("baseValue", &ItemConfig::baseValue)
      .Field("maxValue", &ItemConfig::maxValue)
      .Field("enable", &ItemConfig::enable);
}

// Gives, for instance, `3 Star [Shape, Color] 0/100 enabled`; a tag other than `Shape` reads as
// Color.
std::string ItemConfig::ToString() const {
  std::string labels;
  for (const Ravelo::Shop::Label tag : tags) {
    if (!labels.empty()) labels += ", ";
    labels += tag == Ravelo::Shop::Label::Shape ? "Shape" : "Color";
  }
  return fmt::format("{} {} [{}] {}/{} {}", id, name, labels, baseValue, maxValue, enable ? "enabled" : "disabled");
}

void ItemConfigCustom::Describe(Type<ItemConfigCustom>& type) {
  // The shared fields come from the description of `ItemConfig`, so they are not repeated here.
  type.Base<ItemConfig>();
  type.Field("materials", &ItemConfigCustom::materials);
}

void ItemConfigCustomMesh::Describe(Type<ItemConfigCustomMesh>& type) {
  type.Base<ItemConfig>();
  type.Field("mesh", &ItemConfigCustomMesh::mesh);
}

}  // namespace zeppit
