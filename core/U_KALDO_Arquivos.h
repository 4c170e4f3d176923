// U_KALDO: the workstation rather than the database: grid exports to
// spreadsheet files, opening and printing files with their programs, starting
// a program and waiting for it, the system, temporary and common data folders,
// and joining PDF files.
#pragma once

#include <QString>
#include <QStringList>

namespace vcl {
class TcxGrid;
}

namespace kaldo {

// Asks for a file name and writes every row of the grid's view (groups
// expanded) to it, as XLSX or XLS by the name's extension in any case; any
// other extension raises "Extensão de arquivo não suportada!". Nothing happens
// without a name.
void ExportaGridExcel(vcl::TcxGrid* grid);
// The save dialog of the grid export; empty when cancelled or when the user
// would not replace an existing file.
void EscolheArquivoExportacao(QString& nomeArquivo);

// Hands an existing file to the desktop's program for it; false, and nothing
// started, when the file does not exist. The program's own answer is ignored.
// A file the shell may not hand over (outside our temporary folder and the
// folders the user chose, or a program) is not handed over: a warning says
// why, and the answer is still true.
bool AbreArquivo(const QString& arquivo);
bool ImprimeArquivo(const QString& arquivo);

// Starts the program with its parameters (a command-line text) and waits for
// its end while the screens keep processing events, or until the application
// terminates; false when it cannot be started. It runs with the user's own
// rights: there is no elevation here.
bool ExecutaElevadoEsperando(const QString& programa, const QString& parametros);

// The folder of the system's programs, and the per-user private temporary
// folder (with its trailing separator, created on first use).
void PastaSistema(QString& caminho);
void PastaTemporaria(QString& caminho);

// The shell's special-folder identifiers that have a folder here.
constexpr int CSIDL_DESKTOP = 0x0000;
constexpr int CSIDL_PERSONAL = 0x0005;           // the user's documents
constexpr int CSIDL_MYMUSIC = 0x000D;
constexpr int CSIDL_MYVIDEO = 0x000E;
constexpr int CSIDL_DESKTOPDIRECTORY = 0x0010;
constexpr int CSIDL_APPDATA = 0x001A;
constexpr int CSIDL_LOCAL_APPDATA = 0x001C;
constexpr int CSIDL_INTERNET_CACHE = 0x0020;
constexpr int CSIDL_COMMON_APPDATA = 0x0023;
constexpr int CSIDL_MYPICTURES = 0x0027;
constexpr int CSIDL_PROFILE = 0x0028;
constexpr int CSIDL_COMMON_DOCUMENTS = 0x002E;
constexpr int CSIDL_FLAG_MASK = 0xFF00;          // CSIDL_FLAG_CREATE and the like
// A special folder by its shell identifier, as its XDG folder (not created;
// flags in the identifier are ignored): desktop, documents, music, videos and
// pictures from the user's XDG folders, per-user application data from
// XDG_CONFIG_HOME, local application data from XDG_DATA_HOME, the cache from
// XDG_CACHE_HOME, the profile is the home folder, public documents the
// "Public" XDG folder and common application data the first folder of
// XDG_DATA_DIRS. Empty for any other identifier.
void PastaEspecial(int identificador, QString& caminho);
void PastaDadosComuns(QString& caminho);

// Joins the PDF files, in list order, into the file `nome` of the temporary
// folder and answers its full name; a failure of the merge propagates.
QString JuntaPDFs(const QStringList& arquivos, const QString& nome);

// The PDF merge is built into the library, so its two COM library files are
// always available and there is nothing to install or register: these answer
// as on a workstation where all is in place, change nothing and show nothing.
// Any other library file: whether it loads (it is unloaded at once).
bool DLLDisponivel(const QString& arquivo);
void InstalaPDFSplitMerge(bool mostraMensagem);
void RegistraServidorCOM(const QString& programaRegistro, const QString& arquivo, bool registrar,
                         bool mostraMensagem);
// There is no registration program here: always the empty text.
void LocalizaRegsvr32(QString& caminho);

} // namespace kaldo
