/*
 * Keeps one host record per token in five static groups and finds them by token number. An Init
 * call clears and binds the records of its group; HostVarLookup then finds a record, refreshes it
 * and returns its value. Only the base group is also refreshed at initialisation, to fill
 * g_hostBase with starting values.
 */
#include "host_vars.h"

#include "gauge_host/token_var.h"

namespace {

const int kBase[] = {604, 336, 60};
const int kStd[] = {23, 617, 870, 871, 24, 872, 27,  873, 45,  54, 40, 41, 42,
                    43, 44,  46,  47,  48, 49,  550, 50,  882, 51, 52, 53, 55,
                    56, 57,  58,  59,  16, 18,  17,  19,  20,  39, 38};
const int kB[] = {103, 114, 104, 105, 106, 108, 112, 113, 119, 111, 848, 115, 117, 320};
const int kC[] = {354, 874, 875, 877, 878, 876, 881, 879, 880};
const int kD[] = {71, 72, 829, 832, 86, 81, 848, 554, 555, 551, 834, 82};

template <size_t N>
struct Group {
  // tokens[i] belongs to records[i]. The reference to an array of N makes a list of another length
  // fail to compile.
  const int (&tokens)[N];
  MODULE_VAR records[N];
};

Group<3> g_base{kBase, {}};
Group<37> g_std{kStd, {}};
Group<14> g_b{kB, {}};
Group<9> g_c{kC, {}};
Group<12> g_d{kD, {}};

template <size_t N>
void Initialise(Group<N>& g, int skipToken = 0) {
  for (size_t i = 0; i < N; ++i) {
    g.records[i] = MODULE_VAR{};
    // No list holds token 0, so the default skips nothing. A skipped record stays cleared and
    // unbound, yet Find still returns it.
    if (g.tokens[i] == skipToken) continue;
    BindTokenRecord(&g.records[i], g.tokens[i]);
  }
}

template <size_t N>
MODULE_VAR* Find(Group<N>& g, int token) {
  for (size_t i = 0; i < N; ++i)
    if (g.tokens[i] == token) return &g.records[i];
  return nullptr;
}

}  // namespace

HostBaseValues g_hostBase;

void InitHostVarsBase() {
  Initialise(g_base);
  for (MODULE_VAR& r : g_base.records) RefreshTokenRecord(&r);
  g_hostBase.value604 = g_base.records[0].var_value.n;
  // Starting with equal values makes the token count as unchanged until a later frame compares it.
  g_hostBase.previous604 = g_hostBase.value604;
  g_hostBase.unchanged604 = 1;
  g_hostBase.value336 = g_base.records[1].var_value.n;
  g_hostBase.value60 = static_cast<int>(g_base.records[2].var_value.n);
}

void InitHostVarsStd() { Initialise(g_std); }
void InitHostVarsStdNavcom() { Initialise(g_std, 882); }
void InitHostVarsB() { Initialise(g_b); }
void InitHostVarsC() { Initialise(g_c); }
void InitHostVarsD() { Initialise(g_d); }

MODULE_VAR* HostVarRecord(int token) {
  // The search order decides for token 848, which is in both B and D: B's record is found first.
  if (MODULE_VAR* r = Find(g_base, token)) return r;
  if (MODULE_VAR* r = Find(g_std, token)) return r;
  if (MODULE_VAR* r = Find(g_b, token)) return r;
  if (MODULE_VAR* r = Find(g_c, token)) return r;
  return Find(g_d, token);
}

MODULE_VAR* HostVarRecordD848() { return Find(g_d, 848); }

FLOAT64 HostVarLookup(int token) {
  MODULE_VAR* r = HostVarRecord(token);
  return r ? RefreshTokenRecord(r) : 0.0;
}

HostVarGroup HostVarGroupTokens(char group) {
  // These counts are written by hand and must follow the lists above when a token is added or
  // removed.
  switch (group) {
    case 'b':
      return {kBase, 3};
    case 's':
      return {kStd, 37};
    case 'B':
      return {kB, 14};
    case 'C':
      return {kC, 9};
    case 'D':
      return {kD, 12};
    default:
      return {nullptr, 0};
  }
}
