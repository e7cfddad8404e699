#include "machine/aos.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "machine/calculator_error.h"
#include "machine/display.h"
#include "machine/number_entry.h"
#include "machine/number_text.h"
#include "machine/rpn_stack.h"
#include "core/korva.h"

namespace korva {

namespace {

constexpr int kTopLevel = 7;

// Precedence: a higher class binds tighter; 0 for the control characters.
int OperatorClass(std::string_view op) {
  if (op == "+" || op == "-") return 1;
  if (op == "*" || op == "/" || op == kOpModulo) return 2;
  if (op == "^" || op == kOpRoot) return 3;
  return 0;
}

double OperandValue(const Korva& k, const std::string& text) {
  const auto v = NumberTextValue(k, text);
  if (!v) throw CalculatorError();
  return *v;
}

// x as its text reads back: the right operand of - and /.
double ThroughText(const Korva& k, double x) { return OperandValue(k, NumberText(k, x)); }

double Apply(const Korva& k, double a, std::string_view op, double x) {
  if (op == "+") return Checked(a + x);
  if (op == "-") return Checked(a - ThroughText(k, x));
  if (op == "*") return Checked(a * x);
  if (op == "/") return CheckedQuotient(a, ThroughText(k, x));
  if (op == kOpModulo) {
    const double q = CheckedQuotient(a, x);
    return Checked((q - std::floor(q)) * x);  // takes the sign of x
  }
  if (op == "^") return CheckedPower(a, x);
  if (op == kOpRoot) return CheckedRoot(a, x);
  throw CalculatorError();
}

int& Level(Korva& k) {
  int& level = k.machine.ParenLevelOrNoLift;
  level = std::clamp(level, 0, kTopLevel);
  return level;
}

// a p x for the last operand a and operator p of the list; they leave the list only
// once the result is computed.
void Reduce(Korva& k, std::vector<std::string>& list) {
  if (list.size() < 2) {
    list.clear();
    return;
  }
  MachineState& m = k.machine;
  const double a = OperandValue(k, list[list.size() - 2]);
  m.XRegister = NormalizeResultDigits(k, Apply(k, a, list.back(), m.XRegister));
  list.resize(list.size() - 2);
}

void ReduceAll(Korva& k, std::vector<std::string>& list) {
  while (!list.empty()) Reduce(k, list);
}

}  // namespace

void AosApplyOperator(Korva& k, std::string_view op) {
  if (RpnActive(k)) {
    RpnApplyOperator(k, op);
    return;
  }
  ClearInv(k);
  MachineState& m = k.machine;
  int& level = Level(k);
  if (op == ")" && level == 0) op = "=";

  if (op == "(") {
    if (level >= kTopLevel) {
      SignalCalculatorError(k);
    } else if (level > 0 || !m.Pile[0].empty()) {
      ++level;
      m.Pile[static_cast<size_t>(level)].clear();
    }
    return;
  }

  TrapCalculatorErrors(k, [&] {
    if (const int c = OperatorClass(op); c > 0) {
      auto& list = m.Pile[static_cast<size_t>(level)];
      while (!list.empty() && OperatorClass(list.back()) >= c) Reduce(k, list);
      list.push_back(NumberText(k, m.XRegister));
      list.emplace_back(op);
    } else if (op == ")") {
      ReduceAll(k, m.Pile[static_cast<size_t>(level)]);
      --level;
    } else if (op == "=") {
      for (;;) {
        ReduceAll(k, m.Pile[static_cast<size_t>(level)]);
        if (level == 0) break;
        --level;
      }
    } else {
      return;
    }
    DisplayNumber(k, m.XRegister);
    EndNumberEntry(k);
  });
}

void PercentKey(Korva& k) {
  if (RpnActive(k)) {
    RpnApplyOperator(k, "%");
    return;
  }
  MachineState& m = k.machine;
  const auto& list = m.Pile[static_cast<size_t>(Level(k))];
  if (list.size() < 2) return;
  TrapCalculatorErrors(k, [&] {
    const double a = OperandValue(k, list[list.size() - 2]);
    m.XRegister = NormalizeResultDigits(k, Checked(a * m.XRegister)) / 100;
    DisplayNumber(k, m.XRegister);
    EndNumberEntry(k);
  });
}

}  // namespace korva
