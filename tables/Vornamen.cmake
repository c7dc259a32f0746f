# Writes the first-name list tables/texte/Vornamen.txt as one string constant into a C++
# source, byte for byte. Run as: cmake -DQUELLE=<txt> -DZIEL=<cpp> -P Vornamen.cmake
file(READ "${QUELLE}" inhalt)
string(FIND "${inhalt}" ")ZIRU\"" ende)
if(NOT ende EQUAL -1)
  message(FATAL_ERROR "${QUELLE} enthält die Endmarke )ZIRU\"")
endif()
file(WRITE "${ZIEL}.neu"
  "// Generated from tables/texte/Vornamen.txt; edit that file instead.\n"
  "#include \"tables/Vornamen.h\"\n\n"
  "namespace {\n"
  "constexpr char16_t quelle[] = uR\"ZIRU(${inhalt})ZIRU\";\n"
  "}\n\n"
  "QStringView Vornamen_quelltext() {\n"
  "    return QStringView(quelle, qsizetype(sizeof(quelle) / sizeof(quelle[0])) - 1);\n"
  "}\n")
file(COPY_FILE "${ZIEL}.neu" "${ZIEL}" ONLY_IF_DIFFERENT)
file(REMOVE "${ZIEL}.neu")
