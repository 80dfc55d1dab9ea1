// The questions the default pick input asks: the candidate question by the element kind of the offered
// candidate, and the selection confirmation by the argument's pick form (string ids).
#pragma once

// The candidate question of the element kind; the general question for a kind without one of its own.
int CandidatePromptOf(int elementKind);
// The confirmation of the pick form; the general confirmation for a form without one of its own.
int ConfirmPromptOf(int pickForm);
