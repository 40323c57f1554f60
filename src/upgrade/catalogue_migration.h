#pragma once

namespace kelpo {

class StepRun;

/// Step 86: the old catalogue `Llibres.dbf`, cleaned, becomes `Documents.db`. Its seven parts raise the step to 93.
void migrateCatalogue(StepRun& upgrade);

}  // namespace kelpo
