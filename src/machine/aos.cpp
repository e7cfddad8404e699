/*
 * Evaluates keyed arithmetic with precedence. An operator arrives with x as its operand; it first
 * reduces waiting operations of equal or higher class into x, then joins the list of the current
 * parenthesis level in Pile together with that x. A closing parenthesis reduces its whole list and
 * "=" reduces the lists of all open levels, inner ones first. An operation that fails throws
 * inside TrapCalculatorErrors and stays in its list, with the level unchanged. When RpnActive
 * holds, both key handlers pass the operator to RpnApplyOperator instead.
 */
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

// Precedence: a higher class binds tighter.
int OperatorClass(AosOperator op) {
  switch (op) {
    case AosOperator::Add:
    case AosOperator::Subtract: return 1;
    case AosOperator::Multiply:
    case AosOperator::Divide:
    case AosOperator::Modulo: return 2;
    case AosOperator::Power:
    case AosOperator::Root: return 3;
  }
  return 0;
}

// a op x; the right operand of - and / is x as its text reads back.
double Apply(double a, AosOperator op, double x) {
  switch (op) {
    case AosOperator::Add: return Checked(a + x);
    case AosOperator::Subtract: return Checked(a - RoundTo15(x));
    case AosOperator::Multiply: return Checked(a * x);
    case AosOperator::Divide: return CheckedQuotient(a, RoundTo15(x));
    case AosOperator::Modulo: {
      const double q = CheckedQuotient(a, x);
      return Checked((q - std::floor(q)) * x);  // takes the sign of x
    }
    case AosOperator::Power: return CheckedPower(a, x);
    case AosOperator::Root: return CheckedRoot(a, x);
  }
  throw CalculatorError();
}

// The stored level itself is clamped to 0..7 so that it can index Pile, and callers move it
// through the returned reference.
int& Level(Korva& k) {
  int& level = k.machine.ParenLevelOrNoLift;
  level = std::clamp(level, 0, kTopLevel);
  return level;
}

// a p x for the last operand a and operator p of the list; they leave the list only
// once the result is computed.
void Reduce(Korva& k, std::vector<PendingOperation>& list) {
  if (list.empty()) return;
  MachineState& m = k.machine;
  m.XRegister = NormalizeResultDigits(k, Apply(list.back().operand, list.back().op, m.XRegister));
  list.pop_back();
}

void ReduceAll(Korva& k, std::vector<PendingOperation>& list) {
  while (!list.empty()) Reduce(k, list);
}

}  // namespace

std::string_view AosOperatorSign(AosOperator op) {
  switch (op) {
    case AosOperator::Add: return "+";
    case AosOperator::Subtract: return "-";
    case AosOperator::Multiply: return "*";
    case AosOperator::Divide: return "/";
    case AosOperator::Modulo: return kOpModulo;
    case AosOperator::Power: return "^";
    case AosOperator::Root: return kOpRoot;
  }
  return {};
}

std::optional<AosOperator> AosOperatorOf(std::string_view sign) {
  for (const AosOperator op : {AosOperator::Add, AosOperator::Subtract, AosOperator::Multiply, AosOperator::Divide,
                               AosOperator::Modulo, AosOperator::Power, AosOperator::Root}) {
    // The first character first: "=" and ")" pass every sign on each step of a run.
    const std::string_view s = AosOperatorSign(op);
    if (s.size() == sign.size() && !s.empty() && s[0] == sign[0] && s == sign) return op;
  }
  return std::nullopt;
}

void AosApplyOperator(Korva& k, std::string_view op) {
  if (RpnActive(k)) {
    RpnApplyOperator(k, op);
    return;
  }
  ClearInv(k);
  MachineState& m = k.machine;
  int& level = Level(k);
  if (op == ")" && level == 0) op = "=";

  // At level 0 with nothing waiting, "(" opens no level. The matching ")" then acts as "=", so ( 2
  // + 3 ) still gives 5.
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
    if (const std::optional<AosOperator> o = AosOperatorOf(op)) {
      const int c = OperatorClass(*o);
      // Equal classes reduce too, so they run left to right. In 1 + 2 * 3 - the * waits above the
      // +; the - then makes 6, then 7, and waits with 7.
      auto& list = m.Pile[static_cast<size_t>(level)];
      while (!list.empty() && OperatorClass(list.back().op) >= c) Reduce(k, list);
      list.push_back({RoundTo15(m.XRegister), *o});
    } else if (op == ")") {
      ReduceAll(k, m.Pile[static_cast<size_t>(level)]);
      // Reached only when every reduction succeeded; x is now the right operand for whatever waits
      // on the outer level.
      --level;
    } else if (op == "=") {
      // 2 * ( 3 + 4 = makes 7 on level 1, then 14 on level 0.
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
  if (list.empty()) return;
  TrapCalculatorErrors(k, [&] {
    const double a = list.back().operand;
    // The waiting operation stays in the list: 200 + 10 % leaves 20 in x, and a following = gives
    // 220.
    m.XRegister = NormalizeResultDigits(k, Checked(a * m.XRegister)) / 100;
    DisplayNumber(k, m.XRegister);
    EndNumberEntry(k);
  });
}

}  // namespace korva
