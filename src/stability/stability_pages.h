#pragma once
#include <string>

#include "numeric/roots.h"
#include "stability/gain_range.h"
#include "stability/jury.h"
#include "stability/routh.h"

// The pages of the stability screen, each on a cleared text screen above the key line.

// The Routh array of p (variable 's', or 'w' for a transformed polynomial).
void routh_page(const std::string& title, const CoeffList& p, int degree, char variable,
                const RouthArray& a);
// The Jury table of P(z).
void jury_page(const std::string& title, const CoeffList& p, int degree, const JuryTable& t);
// The conditions on K and the stable intervals of den + K·num.
void gain_range_page(const CoeffList& den, int den_degree, const CoeffList& num,
                     int num_degree, bool discrete, const GainRange& r);
