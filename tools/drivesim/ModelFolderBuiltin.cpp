// A build without the model-file reader: the folder is not read and the
// built-in models serve.
#include "tools/drivesim/ModelFolder.h"

namespace drivesim {

std::vector<StationModel> LoadModelFolder(const std::string& folder, std::string& note)
{
    note = "model files in " + folder + " are not read by this build; using the built-in models";
    return {};
}

}  // namespace drivesim
