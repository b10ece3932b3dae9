/*
 * Reads databases from content files and lays remote JSON over loaded ones.
 */
#include "framework/core/kn_database.h"

#include "platform/content/type_table.h"

namespace keelson {

void KNDatabase::UpdateRemoteData(const std::string& json) {
  // The run-time class picks the reader, so derived databases share this method.
  const auto& kind = TypeTable<KNDatabase>::Kinds().at(TypeName(typeid(*this)));
  kind.read(Document::Parse(json, Title()).Root(), *this);
}

void KNDatabaseFile::Read(const Reader& reader) {
  database = TypeTable<KNDatabase>::ReadNew(reader);
  database->_source = reader.File();
}

}  // namespace keelson
