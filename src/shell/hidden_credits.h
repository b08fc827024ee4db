#pragma once

// The hidden credits: a start with the two words "c" and "r" asks for a pass phrase
// and, when it is right, shows two texts the program keeps enciphered.
bool credits_requested();  // from the command line
void hidden_credits_run();
