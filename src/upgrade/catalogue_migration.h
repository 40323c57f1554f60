#pragma once

namespace kelpo {

class UpgradeRun;

/// Step 86: the old catalogue `Llibres.dbf`, cleaned, becomes `Documents.db`. Its seven parts raise the step to 93.
void migrateCatalogue(UpgradeRun& upgrade);

}  // namespace kelpo
