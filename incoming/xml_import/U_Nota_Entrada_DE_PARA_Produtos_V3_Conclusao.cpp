// The end of the mapping screen's save: the note's related documents and box
// quantities inside the transaction, the commit, and the hand-over of the new
// note to the incoming-invoice screens.
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "incoming/xml_import/U_Nota_Importada_Gravacao.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/UiSeam.h"
#include "platform/ui/UnattendedUi.h"

#include <QDate>

#include <optional>

namespace kaldo {

using namespace vcl;

bool NotaImportadaComInconsistencia = false;

TEntregaNotaImportada& EntregaNotaImportada() {
    static TEntregaNotaImportada e;
    return e;
}

namespace {

// A step after the commit that failed: the note stays, so the text says so and
// names the step, and no one imports the document a second time.
class EAposGravacao : public Exception {
public:
    using Exception::Exception;
};

} // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaDocumentosRelacionados(double nota) {
    if (!q_CategoriaEntrada->Active() || q_CategoriaEntrada->IsEmpty() ||
        q_CategoriaEntrada->FieldByName(QStringLiteral("relacionar_documentos"))->AsInteger() != 1)
        return;
    GravaDocumentosRelacionadosNota(RxMemoryDocRelacionados, nota, CodigoEmpresa);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::atualizaQuantidadeCaixasNota(double nota) {
    TQuery q(this);
    q.SetDatabaseName(QStringLiteral("data_base"));
    q.SQL().SetText(QStringLiteral("SELECT KALDO_PCP_PKG_ORDEM_TRANSFERENCIA.ATUALIZA_QTDE_CX_NOTA_ENTRADA("
                                   "CAST(:p_sequencial_nota_entrada AS numeric))"));
    q.ParamByName(QStringLiteral("p_sequencial_nota_entrada")).SetAsFloat(nota);
    q.Open();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::EntregaNotaGravada(double nota, TObject* Sender) {
    TEntregaNotaImportada& e = EntregaNotaImportada();
    QString passo;
    try {
        const bool lista = e.ListaAberta && e.ListaAberta();
        if (lista) {
            if (!ImportacaoAutomatica) {
                pnlGerandoNota->SetLeft(ClientWidth() / 2 - pnlGerandoNota->Width() / 2);
                pnlGerandoNota->SetTop(ClientHeight() / 2 - pnlGerandoNota->Height() / 2);
                pnlGerandoNota->SetVisible(true);
                pnlGerandoNota->Repaint();
            }
            try {
                passo = QStringLiteral("abrir a lista de notas");
                if (e.ChaveImportada) e.ChaveImportada(nota);
                if (e.MostraNaLista) e.MostraNaLista(nota, CodigoEmpresa);
                if (!ImportacaoAutomatica) pnlGerandoNota->Repaint();
                passo = QStringLiteral("gravar o XML");
                gravaArquivoXML(nota);
                passo = QStringLiteral("fechar a nota");
                try {
                    // Unattended, the close's refusals and questions are answered unseen:
                    // a refusal still stops the close, a question is declined.
                    std::optional<UnattendedUi> semUsuario;
                    if (ImportacaoAutomatica) semUsuario.emplace();
                    if (e.FechaNota) e.FechaNota(Sender);
                } catch (...) {
                    NotaImportadaComInconsistencia = true;
                }
            } catch (...) {
                pnlGerandoNota->SetVisible(false);
                throw;
            }
            pnlGerandoNota->SetVisible(false);
        }
        if (!ImportacaoAutomatica) {
            passo = QStringLiteral("mostrar o resultado");
            if (NotaImportadaComInconsistencia)
                Application->MessageBox(QStringLiteral("Documento ") + NumeroNota + QString::fromUtf8(" - Importado com inconsistências!"),
                                        QString::fromUtf8("Atenção"), MB_OK | MB_ICONWARNING);
            else
                Application->MessageBox(QStringLiteral("Documento ") + NumeroNota + QStringLiteral(" - Dados Importados com sucesso."),
                                        QString::fromUtf8("Informação"), MB_OK | MB_ICONINFORMATION);
        } else if (NotaImportadaComInconsistencia) {
            // The importers record this text per document, as it always read.
            throw EAposGravacao(QStringLiteral("Erro ao importar nota ") + NumeroNota +
                                QString::fromUtf8(" - Multi CTe importado com inconsistências"));
        }
        if (lista && e.AbreDetalhe) {
            passo = QStringLiteral("abrir a nota");
            e.AbreDetalhe();
        }
    } catch (const EAposGravacao&) {
        throw;
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& x) {
        throw EAposGravacao(QStringLiteral("Documento ") + NumeroNota + QString::fromUtf8(" gravado, mas houve falha ao ") +
                            passo + QStringLiteral(": ") + x.Message());
    }
    Close();
}

} // namespace kaldo
