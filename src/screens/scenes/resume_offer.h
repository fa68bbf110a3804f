// The question the title asks when the last run left a battle unfinished: left click
// resumes it, right click goes on to the title as usual (the file stays until a battle
// ends).
#pragma once

// At start-up, after the loading: a suspend file that reads back whole and fits the
// loaded content is offered. Anything else is reported on standard error and ignored.
void OfferSuspendedBattle();
// Whether the question is open.
bool ResumeOfferOpen();
// Input while the question is open; true when the frame was the question's.
bool UpdateResumeOffer();
void DrawResumeOffer();
