#include "config/store_transfer.h"

#include "core/korva.h"

namespace korva {

StoreOption StoreOptionOf(std::string_view configStore) {
  if (configStore == "Register") return StoreOption::Register;
  if (configStore == "korva.ini") return StoreOption::ConfigFolderIni;
  return StoreOption::LocalIni;
}

bool ImportIniToRegistry(Korva& k) {
  k.notBuilt.Record("ImportIniToRegistry");
  return false;
}
bool ImportConventionsIniToRegistry(Korva& k) {
  k.notBuilt.Record("ImportConventionsIniToRegistry");
  return false;
}
bool ExportRegistryToIniFiles(Korva& k, std::string_view) {
  k.notBuilt.Record("ExportRegistryToIniFiles");
  return false;
}
void BackupStore(Korva& k) { k.notBuilt.Record("BackupStore"); }
void ViewStore(Korva& k, StoreOption) { k.notBuilt.Record("ViewStore"); }

}  // namespace korva
