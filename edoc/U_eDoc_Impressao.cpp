// Printing and preview of the selected documents through the document server:
// printed at the server, or fetched as PDFs merged and opened or printed here;
// documents the server cannot render go to the conference reports.
#include "edoc/U_eDoc.h"

#include "core/U_Base64.h"
#include "core/U_KALDO.h"
#include "core/U_KALDO_Arquivos.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Texto.h"
#include "forms/base/U_Preview.h"
#include "platform/db/db.h"
#include "platform/net/net.h"
#include "platform/print/Report.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Shell.h"
#include "platform/ui/ui.h"

#include <QFile>

namespace kaldo {

using namespace vcl;

namespace {

const char* kNenhumSelecionado = "Nenhum Documento Selecionado para ser Impresso!";
// Prefix of the request paths built here. The segment after it picks the document kind (nfe, nfse,
// cte or mdfe) and then the action, imprime or modo.
const char* kRaiz = "/DorivezOZUZud/";

QString NaoImpressos(const QString& lista) {
    return QStringLiteral("Os Documentos ") + lista +
           QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
}

// The separator goes in only before a second or later number: "12" followed by "15" gives "12,
// 15". An empty list therefore means that no number was left out, which is how the closing
// messages read it.
void Junta(QString& lista, const QString& numero) {
    if (!lista.isEmpty()) lista += QStringLiteral(", ");
    lista += numero;
}

// The closing messages of a print run.
void MensagensImpressao(bool impresso, const QString& lista) {
    // The two inputs are independent. With some documents sent and 12 and 15 left out, the middle
    // branch names both numbers and adds that the others were printed; only an empty list earns
    // the plain success message.
    if (impresso && lista.isEmpty())
        MessageDlg(QStringLiteral("Documentos impressos na impressora padrão!"), mtInformation, mbOKOnly);
    else if (impresso)
        MessageDlg(NaoImpressos(lista) + QStringLiteral("\rOS outros Documentos Selecionados foram impressos!"), mtWarning,
                   mbOKOnly);
    else
        MessageDlg(NaoImpressos(lista), mtWarning, mbOKOnly);
}

// A merged file's name: the prefix and the workstation's date and time.
QString NomeJuncao(const QString& prefixo) {
    // In this pattern mm is the month and nn the minutes, so the two must not be swapped. The
    // stamp resolves to one second.
    return prefixo + FormatDateTime(QStringLiteral("ddmmyyyyhhnnss"), Now()) + QStringLiteral(".pdf");
}

// Both readers take the value from the row the query stands on, so the caller must place the
// cursor first.
QString Campo(TDataSet* q, const char* nome) { return q->FieldByName(QString::fromLatin1(nome))->AsString(); }
int Inteiro(TDataSet* q, const char* nome) { return static_cast<int>(q->FieldByName(QString::fromLatin1(nome))->AsInteger()); }

// Enables the buttons again however a branch ends.
struct Reabilita {
    // The form is borrowed, not owned, and must outlive the guard. Declare the guard right after
    // habilitarBotoes(false, false), so that early returns and exceptions alike pass through the
    // destructor.
    TF_eDoc* f;
    ~Reabilita() { f->habilitarBotoes(true, false); }
};

} // namespace

// Takes two exchanges: the first asks the server to render the document and gets an address back,
// the second fetches that address under the name given in arquivo. A failure leaves by exception,
// so a caller appending the result to its list never adds an entry for a document that was not
// fetched.
QString TF_eDoc::baixarPDF(const QString& caminho, const QString& arquivo) {
    const QString endereco = requisitarGet(caminho);
    // An exception reply is no address: it is raised before anything is fetched.
    validaException(endereco);
    return DownloadToTempFile(*IdHTTP1, endereco, ServerURL, arquivo);
}

void TF_eDoc::btnImprimeClick(TObject*) { imprimeFacade(); }
void TF_eDoc::btnPreviewClick(TObject*) { previewFacade(); }

// True means the request was dealt with here and the caller must stop, even when the work failed
// and was only logged. vTipo has to be set before the call, because gerenciarDocumentoDestinado
// branches on it. EAbort is caught ahead of Exception, its base, so that a silent abort is passed
// on instead of being logged.
bool TF_eDoc::tratouImportado(const QString& tipo) {
    if (!documentoImportado()) return false;
    vTipo = tipo;
    try {
        gerenciarDocumentoDestinado();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        exibirLog(e.Message(), clRed);
    }
    return true;
}

// An imported document is handled first and ends the method; otherwise the active tab picks the
// MDF-e, CT-e or, as the fallback, NF-e/NFS-e branch. Across a branch, lista gathers the numbers
// left out and impresso tells whether something was sent; recusados is raised only in the last
// branch.
void TF_eDoc::imprimeFacade() {
    if (tratouImportado(QStringLiteral("Imprimir"))) return;
    habilitarBotoes(false, false);
    Reabilita reabilita{this};
    QString lista;
    bool impresso = false;
    int recusados = 0;
    // Base64 must come first and the URL encoding second: Base64 text can hold +, / and =, which
    // have meanings of their own inside a query string.
    const QString impressora = CodificaURL(CodificaBase64(impressoraEscolhida()));
    if (abaMDFeAtiva()) {
        TQuery* sel = selecionarMDFe();
        if (sel->IsEmpty()) {
            MessageDlg(QString::fromUtf8(kNenhumSelecionado), mtWarning, mbOKOnly);
            return;
        }
        for (sel->First(); !sel->Eof(); sel->Next()) {
            const QString s = Campo(sel, "SITUACAO_MDFE");
            // A row is left out only when both halves hold: a situation other than E, A or C, and
            // emission form 1. Situation X with form 1 is named in lista, while X with form 2 is
            // still sent.
            if (s != QLatin1String("E") && s != QLatin1String("A") && s != QLatin1String("C") && Inteiro(sel, "FORMA_EMISSAO") == 1) {
                Junta(lista, Campo(sel, "NUMERO_MDFE"));
                continue;
            }
            // A server refusal raised here leaves the whole method, so the rows after it are not
            // sent and no closing message appears. The guard above still enables the buttons.
            validaException(requisitarGet(QLatin1String(kRaiz) + QStringLiteral("mdfe/imprime?ChaveNota=") + Campo(sel, "CHAVE_ACESSO") +
                                          QStringLiteral("&Impressora=") + impressora +
                                          QStringLiteral("&ModoImpressao=Impressora&quantidade=1&Url=0")));
            impresso = true;
        }
        MensagensImpressao(impresso, lista);
        return;
    }
    if (abaCTeAtiva()) {
        TQuery* sel = selecionarCTe();
        if (sel->IsEmpty()) {
            MessageDlg(QString::fromUtf8(kNenhumSelecionado), mtWarning, mbOKOnly);
            return;
        }
        for (sel->First(); !sel->Eof(); sel->Next()) {
            const QString s = Campo(sel, "situacao");
            // Situation E is not accepted here, unlike in the MDF-e branch: a CT-e in E with
            // emission form 1 is left out and named.
            if (s != QLatin1String("A") && s != QLatin1String("C") && Inteiro(sel, "forma_emissao") == 1) {
                Junta(lista, Campo(sel, "numero_documento"));
                continue;
            }
            // The Impressora parameter goes out empty, so the printer chosen on the form plays no
            // part in this request.
            validaException(requisitarGet(QLatin1String(kRaiz) + QStringLiteral("cte/imprime?ChaveNota=") + Campo(sel, "chave_acesso") +
                                          QStringLiteral("&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1")));
            impresso = true;
        }
        MensagensImpressao(impresso, lista);
        return;
    }
    // NF-e and NFS-e: errors end the branch without a message; a refused
    // document is logged and not counted as printed.
    try {
        // List 5 receives the ids of notes that are not requested from the server. It is emptied
        // before the loops so that ids from an earlier run do not mix with this one.
        LimpaClausulaIn(5);
        const bool nfse = abaNFSeAtiva();
        TQuery* sel = nfse ? selecionarNFSe() : selecionarNFe();
        if (sel->IsEmpty()) {
            MessageDlg(QString::fromUtf8(kNenhumSelecionado), mtWarning, mbOKOnly);
            return;
        }
        // Sets a mode on the server, so it has to run before the first print request. A failure
        // here ends the branch with nothing printed.
        configurarImpressaoUnidadeTributada();
        sel->First();
        // Read from the first row and applied to the whole selection: one run either merges PDFs
        // or prints at the server, never both. The First() above is what makes this read the right
        // row.
        const bool pdf = Inteiro(sel, "imprime_documento_pdf") != 0;
        // Captures sel by reference, so the path is built from the row the query stands on when
        // the lambda is called, not when it is defined. The argument is the tail of the query
        // string that selects the output mode.
        auto pedido = [&](const QString& modo) {
            if (nfse)
                return QLatin1String(kRaiz) + QStringLiteral("nfse/imprime?NomeCidade=") + CodificaURL(cidadeNFSe()) +
                       QStringLiteral("&NumRPS=") + Campo(sel, "numero_documento") + QStringLiteral("&SerieRPS=") +
                       CodificaURL(Campo(sel, "serie")) + QStringLiteral("&ChaveNota=") + Campo(sel, "chave_acesso") + modo;
            return QLatin1String(kRaiz) + QStringLiteral("nfe/imprime?ChaveNota=") + Campo(sel, "chave_acesso") + modo;
        };
        // Must be called before the loop moves on, since the number it logs comes from the current
        // row. It does not rethrow, so the remaining documents are still tried.
        auto recusado = [&](const Exception& e) {
            ++recusados;
            exibirLog((nfse ? QStringLiteral("NFS-e ") : QStringLiteral("NF-e ")) + Campo(sel, "numero_documento") +
                          QStringLiteral(": ") + e.Message(),
                      clRed);
        };
        if (pdf) {
            QStringList arquivos;
            for (; !sel->Eof(); sel->Next()) {
                if (Campo(sel, "situacao") != QLatin1String("A") && Inteiro(sel, "forma_emissao") == 1) {
                    InsereClausulaIn(5, sel->FieldByName(QStringLiteral("id_nota_fiscal"))->Value());
                    continue;
                }
                // The handler sits inside the loop so that one refused document costs only itself.
                // EAbort is passed on and stops the run.
                try {
                    arquivos << baixarPDF(pedido(nfse ? QStringLiteral("&url=1") : QStringLiteral("&url=1&ModoImpressao=PDF")),
                                          (nfse ? Campo(sel, "numero_documento") : Campo(sel, "chave_acesso")) +
                                              QStringLiteral(".pdf"));
                } catch (const EAbort&) {
                    throw;
                } catch (const Exception& e) {
                    recusado(e);
                }
            }
            // When nothing was downloaded there is nothing to merge or print, and impresso stays
            // false. Otherwise the flag is set once for the merged file, not per document.
            if (!arquivos.isEmpty()) {
                ImprimeArquivo(JuntaPDFs(arquivos, NomeJuncao(QStringLiteral("Danfe"))));
                impresso = true;
            }
        } else {
            for (; !sel->Eof(); sel->Next()) {
                const QString s = Campo(sel, "situacao");
                if (s != QLatin1String("A") && Inteiro(sel, "forma_emissao") == 1) {
                    // Situation C with nfe_tarja_cancelada at 1 puts the id in list 5 and counts
                    // as printed instead of being named in lista. The same note with the flag at 0
                    // has its number added to lista.
                    if (s == QLatin1String("C") && Inteiro(sel, "nfe_tarja_cancelada") == 1) {
                        InsereClausulaIn(5, sel->FieldByName(QStringLiteral("id_nota_fiscal"))->Value());
                        impresso = true;
                    } else {
                        Junta(lista, Campo(sel, "numero_documento"));
                    }
                    continue;
                }
                try {
                    validaException(requisitarGet(pedido(QStringLiteral("&Impressora=") + impressora +
                                                         QStringLiteral("&ModoImpressao=Impressora&quantidade=1&Url=0"))));
                    impresso = true;
                } catch (const EAbort&) {
                    throw;
                } catch (const Exception& e) {
                    recusado(e);
                }
            }
        }
        // The last row of the selection decides whether the conference report is printed. The
        // query is closed and opened again so that it runs after the inserts made in the loop, not
        // on rows read earlier.
        sel->Last();
        if (Campo(sel, "situacao") == QLatin1String("C") && Inteiro(sel, "nfe_tarja_cancelada") == 1) {
            Q_DanfeConferencia->Close();
            Q_DanfeConferencia->Open();
            if (!Q_DanfeConferencia->IsEmpty()) {
                legendasConferencia(true);
                // Relatorio is the same object the NF-e preview shows, so it is switched to the
                // printer just for this call, without a print dialog, and put back to the screen
                // afterwards.
                Relatorio->SetDeviceType(TReportDevice::Printer);
                Relatorio->SetShowPrintDialog(false);
                Relatorio->Print();
                Relatorio->SetDeviceType(TReportDevice::Screen);
            }
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        return;
    }
    // After a refusal the log tells it: only the documents left out are named.
    if (recusados == 0)
        MensagensImpressao(impresso, lista);
    else if (!lista.isEmpty())
        MessageDlg(NaoImpressos(lista), mtWarning, mbOKOnly);
}

// Errors that reach this level end in the form's log instead of going further, while EAbort passes
// through unlogged. The NF-e preview is the fallback when none of the three tab tests holds.
void TF_eDoc::previewFacade() {
    if (tratouImportado(QStringLiteral("Visualizar"))) return;
    try {
        if (abaCTeAtiva())
            previewCTe();
        else if (abaMDFeAtiva())
            previewMDFe();
        else if (abaNFSeAtiva())
            visualizarDANFENFSe();
        else
            visualizarDANFE();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        exibirLog(e.Message(), clRed);
    }
}

// Locals are destroyed in reverse order, so the preview form is freed first and the buttons are
// enabled after it, also when Execute throws. The report is set to the screen here, whatever
// device it was last used with.
void TF_eDoc::visualizarRelatorio(TReport* relatorio) {
    habilitarBotoes(false, false);
    Reabilita reabilita{this};
    relatorio->SetDeviceType(TReportDevice::Screen);
    auto* preview = CreateForm<TF_Preview>(this);
    struct Libera {
        TF_Preview* p;
        ~Libera() { p->Free(); }
    } libera{preview};
    preview->Execute(relatorio);
}

// The NF-e and NFS-e previews: one routine over the two kinds.
static void VisualizarNotas(TF_eDoc* f, bool nfse) {
    // Works in two phases. The first downloads the PDFs, merges them and opens the result, putting
    // the ids of notes it does not request in list 5; the second opens the conference query and
    // shows the report if it has rows.
    LimpaClausulaIn(5);
    f->habilitarBotoes(false, false);
    // Declared outside the try because the second phase reads it again. It stays null when the
    // selection itself throws, which is tested before the last row is read.
    TQuery* sel = nullptr;
    try {
        sel = nfse ? f->selecionarNFSe() : f->selecionarNFe();
        if (sel->IsEmpty()) {
            MessageDlg(QString::fromUtf8(kNenhumSelecionado), mtWarning, mbOKOnly);
        } else {
            if (!nfse) f->configurarImpressaoUnidadeTributada();
            f->exibirLog(QStringLiteral("Buscando documentos eletrônicos..."), clBlack);
            QStringList arquivos;
            for (sel->First(); !sel->Eof(); sel->Next()) {
                const QString numero = Campo(sel, "numero_documento");
                // Situation C with emission form 1 goes to list 5 and not to the server; with form
                // 2 the same note would be downloaded.
                if (Campo(sel, "situacao") != QLatin1String("A") && Inteiro(sel, "forma_emissao") == 1) {
                    InsereClausulaIn(5, sel->FieldByName(QStringLiteral("id_nota_fiscal"))->Value());
                } else if (nfse) {
                    f->exibirLog(QStringLiteral("Realizando download da NFS-e ") + numero + QStringLiteral(" ..."), clBlack);
                    arquivos << f->baixarPDF(QLatin1String(kRaiz) + QStringLiteral("nfse/imprime?NomeCidade=") +
                                                 CodificaURL(f->cidadeNFSe()) + QStringLiteral("&NumRPS=") + numero +
                                                 QStringLiteral("&SerieRPS=") + CodificaURL(Campo(sel, "serie")) +
                                                 QStringLiteral("&ChaveNota=") + Campo(sel, "chave_acesso") +
                                                 QStringLiteral("&url=1"),
                                             numero + QStringLiteral(".pdf"));
                } else {
                    f->exibirLog(QStringLiteral("Realizando download da NF-e ") + numero + QStringLiteral(" ..."), clBlack);
                    const QString chave = Campo(sel, "chave_acesso");
                    arquivos << f->baixarPDF(QLatin1String(kRaiz) + QStringLiteral("nfe/imprime?ChaveNota=") + chave +
                                                 QStringLiteral("&url=1&ModoImpressao=PDF"),
                                             chave + QStringLiteral(".pdf"));
                }
                // Handles pending window messages between downloads, so the log can repaint while
                // the loop runs. User input is dispatched here too, which is why the buttons are
                // disabled before the loop.
                Application->ProcessMessages();
            }
            if (!arquivos.isEmpty()) {
                f->exibirLog(QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ..."), clBlack);
                AbreArquivo(JuntaPDFs(arquivos, NomeJuncao(QStringLiteral("Danfe"))));
            }
        }
    } catch (const EAbort&) {
        f->habilitarBotoes(true, false);
        throw;
    } catch (const Exception&) {
    }
    // The buttons are enabled by hand here, and in the EAbort handler, before the second phase
    // starts, because visualizarRelatorio disables and enables them itself. Other exceptions from
    // the downloads do not prevent that phase.
    f->habilitarBotoes(true, false);
    TQuery* conferencia = nfse ? f->Q_DanfeConferenciaNFSe : f->Q_DanfeConferencia;
    conferencia->Close();
    conferencia->Open();
    if (conferencia->IsEmpty() || !sel) return;
    sel->Last();
    const bool cancelada = Campo(sel, "situacao") == QLatin1String("C");
    // The last row decides. Situation C with the flag at 0 gives the warning and no report; C with
    // the flag at 1 shows the report with the cancelled legends; other situations show it with
    // those legends off.
    if (cancelada && Inteiro(sel, "nfe_tarja_cancelada") == 0) {
        MessageDlg(QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!"), mtWarning,
                   mbOKOnly);
        return;
    }
    f->legendasConferencia(cancelada);
    f->visualizarRelatorio(nfse ? f->RelatorioNFSe : f->Relatorio);
}

void TF_eDoc::visualizarDANFE() { VisualizarNotas(this, false); }
void TF_eDoc::visualizarDANFENFSe() { VisualizarNotas(this, true); }

// Ids that get no PDF are split over two lists, 25 for manual documents and 5 for the rest, so
// both are emptied first. The PDFs are opened before the conference reports, and the buttons are
// enabled in between because visualizarRelatorio manages them on its own.
void TF_eDoc::previewCTe() {
    LimpaClausulaIn(5);
    LimpaClausulaIn(25);
    habilitarBotoes(false, false);
    paginaDacte = 0;
    try {
        TQuery* sel = selecionarCTe();
        if (sel->IsEmpty()) {
            MessageDlg(QString::fromUtf8(kNenhumSelecionado), mtWarning, mbOKOnly);
        } else {
            QStringList arquivos;
            for (sel->First(); !sel->Eof(); sel->Next()) {
                const QString s = Campo(sel, "situacao");
                // The excepted emission form is 5: situation X with form 5 is downloaded, while X
                // with form 1 goes to one of the lists. A and C are downloaded under any form.
                if (s != QLatin1String("A") && s != QLatin1String("C") && Inteiro(sel, "forma_emissao") != 5) {
                    InsereClausulaIn(Inteiro(sel, "documento_manual") != 0 ? 25 : 5, sel->FieldByName(QStringLiteral("id_cte"))->Value());
                    continue;
                }
                const QString chave = Campo(sel, "chave_acesso");
                arquivos << baixarPDF(QLatin1String(kRaiz) + QStringLiteral("cte/imprime?ChaveNota=") + chave + QStringLiteral("&url=1"),
                                      chave + QStringLiteral(".pdf"));
            }
            if (!arquivos.isEmpty()) AbreArquivo(JuntaPDFs(arquivos, NomeJuncao(QStringLiteral("Dactes"))));
        }
    } catch (const EAbort&) {
        habilitarBotoes(true, false);
        throw;
    } catch (const Exception&) {
    }
    habilitarBotoes(true, false);
    // The same query is run for non-manual and then for manual documents. It must be closed before
    // the parameter changes, so that Open runs it with the new value. A pass with rows shows its
    // own report, so one click can bring up two previews in turn.
    for (int manual : {0, 1}) {
        Q_DacteConferencia->Close();
        Q_DacteConferencia->ParamByName(QStringLiteral("manual")).SetAsInteger(manual);
        Q_DacteConferencia->Open();
        if (!Q_DacteConferencia->IsEmpty()) visualizarRelatorio(manual == 0 ? DacteConferencia : ppRCT);
    }
}

// Uses habilitaBotoesAcao, not the habilitarBotoes of the other previews, hence a local guard of
// its own. It covers the Abort, the early return and failed downloads alike.
void TF_eDoc::previewMDFe() {
    habilitaBotoesAcao(false, false);
    struct Fim {
        TF_eDoc* f;
        ~Fim() { f->habilitaBotoesAcao(true, false); }
    } fim{this};
    TQuery* sel = selecionarMDFe();
    if (sel->IsEmpty()) {
        MessageDlg(QString::fromUtf8(kNenhumSelecionado), mtWarning, mbOKOnly);
        // Raises EAbort, which previewFacade passes on without logging: the user has already seen
        // the message.
        Abort();
    }
    QStringList arquivos;
    QString lista;
    for (sel->First(); !sel->Eof(); sel->Next()) {
        const QString s = Campo(sel, "SITUACAO_MDFE");
        // The exact complement of the test in the print branch: what is sent there is downloaded
        // here, and what is named there is named here.
        if (s == QLatin1String("E") || s == QLatin1String("A") || s == QLatin1String("C") || Inteiro(sel, "FORMA_EMISSAO") != 1) {
            const QString chave = Campo(sel, "CHAVE_ACESSO");
            arquivos << baixarPDF(QLatin1String(kRaiz) + QStringLiteral("mdfe/imprime?ChaveNota=") + chave + QStringLiteral("&Url=1"),
                                  chave + QStringLiteral(".pdf"));
        } else {
            Junta(lista, Campo(sel, "NUMERO_MDFE"));
        }
    }
    // Each row went either to arquivos or to lista, and the selection was not empty, so lista
    // holds at least one number when this branch is taken.
    if (arquivos.isEmpty()) {
        MessageDlg(NaoImpressos(lista), mtWarning, mbOKOnly);
        return;
    }
    if (!lista.isEmpty())
        MessageDlg(NaoImpressos(lista) + QStringLiteral("\rOS outros Documentos Selecionados foram impressos!"), mtWarning, mbOKOnly);
    AbreArquivo(JuntaPDFs(arquivos, NomeJuncao(QStringLiteral("MDFe"))));
}

// Asks whether some item of the notes listed under key 1 of CLAUSULA_IN has a commercial unit
// different from its taxable one. An item with CX and UN makes the answer 1. Only the existence of
// a row matters, hence the distinct 1, and an item with a null unit does not match.
void TF_eDoc::configurarImpressaoUnidadeTributada() {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral(" SELECT distinct 1 "));
    q.SQL().Add(QStringLiteral("   FROM KALDO_NFE.NOTA_FISCAL nf"));
    q.SQL().Add(QStringLiteral("   JOIN KALDO_NFE.ITEM_NOTA i ON i.id_nota_fiscal = nf.id_nota_fiscal"));
    q.SQL().Add(QStringLiteral("  WHERE nf.id_nota_fiscal IN (SELECT numero FROM KALDO.CLAUSULA_IN WHERE chave = 1)"));
    q.SQL().Add(QStringLiteral("   and i.unidade_medida <> i.unidade_tributavel"));
    q.Open();
    QString valor = q.IsEmpty() ? QStringLiteral("0") : QStringLiteral("1");
    // One installation sends 1 whatever the query found.
    if (NomeInstalacao() == QLatin1String("KZMORLA")) valor = QStringLiteral("1");
    validaException(requisitarGet(QLatin1String(kRaiz) + QStringLiteral("nfe/modo?ImprimirUnidadeTributada=") + valor));
}

// Works on the current row of Q_NotasDestinadas and does what vTipo says, so both must be set
// before the call. Exporting takes the XML from the database; viewing and printing go through the
// document server.
void TF_eDoc::gerenciarDocumentoDestinado() {
    RichProgresso->Lines()->Clear();
    const QString chave = Q_NotasDestinadas->FieldByName(QStringLiteral("chave_acesso_nfe"))->AsString();
    if (vTipo == QLatin1String("Exportar")) {
        Q_XMLMDeExportados->Close();
        Q_XMLMDeExportados->ParamByName(QStringLiteral("chave")).SetAsString(chave);
        Q_XMLMDeExportados->Open();
        if (Q_XMLMDeExportados->IsEmpty()) {
            exibirLog(QStringLiteral("Documento eletrônico ainda não disponibilizado pela Sefaz..."), clRed);
            return;
        }
        SalvarXMLDFe->SetFilter(QStringLiteral("Xml Files (.xml)|.xml"));
        SalvarXMLDFe->SetFileName(Q_XMLMDeExportados->FieldByName(QStringLiteral("arquivo_zip_nome"))->AsString() +
                                  QStringLiteral(".xml"));
        // Cancelling the dialog leaves without a log line and without touching a file.
        if (!SalvarXMLDFe->Execute()) return;
        QFile arquivo(SalvarXMLDFe->FileName());
        // The write is tried only if the open succeeded, and a failure of either throws with the
        // file's own error text. The XML is written as UTF-8, and an existing file is replaced.
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            arquivo.write(Q_XMLMDeExportados->FieldByName(QStringLiteral("arquivo_xml"))->AsString().toUtf8()) < 0)
            throw Exception(QStringLiteral("Não foi possível gravar ") + arquivo.fileName() + QStringLiteral(": ") +
                            arquivo.errorString());
        arquivo.close();
        exibirLog(QStringLiteral("Documento eletrônico salvo na pasta selecionada..."), clGreen);
        return;
    }
    const QString especie = Q_NotasDestinadas->FieldByName(QStringLiteral("especie"))->AsString().toUpper();
    const bool cte = especie == QLatin1String("CTE");
    // The comparison is made on upper-case text, so "NFe" is accepted. Another kind of document
    // ends the method silently.
    if (!cte && especie != QLatin1String("NFE")) return;
    const QString tipo = cte ? QStringLiteral("cte") : QStringLiteral("nfe");
    exibirLog(QStringLiteral("Buscando documento eletrônico..."), clBlack);
    exibirLog((cte ? QStringLiteral("Realizando download da CT-e ") : QStringLiteral("Realizando download da NF-e ")) +
                  Q_NotasDestinadas->FieldByName(QStringLiteral("nota_entrada"))->AsString() + QStringLiteral(" ..."),
              clBlack);
    // Logs an exception reply and returns true, where validaException would raise it. The callers
    // then use Abort, whose EAbort passes through tratouImportado without being logged, so the
    // error appears once. The search is case-sensitive.
    auto excecao = [&](const QString& retorno) {
        if (!retorno.contains(QLatin1String("EXCEPTION"))) return false;
        exibirLog(retorno, clRed);
        return true;
    };
    if (vTipo == QLatin1String("Visualizar")) {
        const QString endereco = requisitarGet(QLatin1String(kRaiz) + tipo + QStringLiteral("/imprime?ChaveNota=") + chave +
                                               (cte ? QStringLiteral("&url=1") : QStringLiteral("&url=1&ModoImpressao=PDF")));
        if (excecao(endereco)) Abort();
        const QString arquivo = DownloadToTempFile(*IdHTTP1, endereco, ServerURL, chave + QStringLiteral(".pdf"));
        // A single file still goes through the merge, which gives it the same kind of dated name
        // as the previews of selected documents.
        AbreArquivo(JuntaPDFs({arquivo}, NomeJuncao(cte ? QStringLiteral("Dactes") : QStringLiteral("Danfe"))));
    } else if (vTipo == QLatin1String("Imprimir")) {
        // Only the NF-e request carries the chosen printer; the CT-e one sends an empty name, as
        // in imprimeFacade.
        const QString caminho =
            cte ? QLatin1String(kRaiz) + QStringLiteral("cte/imprime?ChaveNota=") + chave +
                      QStringLiteral("&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1")
                : QLatin1String(kRaiz) + QStringLiteral("nfe/imprime?ChaveNota=") + chave + QStringLiteral("&Impressora=") +
                      CodificaURL(CodificaBase64(impressoraEscolhida())) +
                      QStringLiteral("&ModoImpressao=Impressora&quantidade=1&Url=0");
        if (excecao(requisitarGet(caminho))) Abort();
        exibirLog(QStringLiteral("Documento impresso na impressora padrão!"), clGreen);
    }
}

// Failure is reported as an empty string, not as an exception, so callers have to test for it. The
// slash is added only when the folder does not already end in one.
QString TF_eDoc::GetNomeDiretorioTemp() {
    try {
        QString pasta = PrivateTempFolder();
        if (!pasta.endsWith(u'/')) pasta += u'/';
        return pasta.left(260);
    } catch (const Exception&) {
        return QString();
    }
}

} // namespace kaldo
