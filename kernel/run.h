// The run driver (the passes in their order, then the run) and the run loop.
#pragma once

void Lance_Programme();
void Execute_Programme();
