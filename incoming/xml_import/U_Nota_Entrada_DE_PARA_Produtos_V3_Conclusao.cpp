// The end of the mapping screen's save: the note's related documents and box
// quantities inside the transaction, the commit, and the hand-over of the new
// note to the incoming-invoice screens.
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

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

const char* const kSqlBuscaNfe = R"(SELECT n.id_nota_fiscal, n.tipo_documento, n.sequencial_nota, n.especie, n.serie,
       n.numero_documento, n.data_emissao, n.chave_acesso
  FROM KALDO_NFE.NOTA_FISCAL n
 WHERE n.chave_acesso = :chave_acesso
   AND n.codigo_empresa = :codigo_empresa)";

const char* const kSqlBuscaNFP = R"(SELECT n.id_nota_fiscal_produtor
  FROM KALDO_PEC.NOTA_FISCAL_PRODUTOR n
 WHERE date_trunc('day', n.data_emissao) = :data_emissao
   AND n.especie = :especie
   AND n.numero_nota_fiscal_produtor = :numero_doc
   AND n.serie = :serie
   AND n.chave_acesso IS NULL)";

const char* const kSqlInsereDocumento = R"(INSERT INTO KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS
  (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA, CHAVE_ACESSO,
   ID_NOTA_FISCAL_PRODUTOR, TIPO, MODELO, NUMERO_DOCUMENTO, SERIE, DATA_EMISSAO)
VALUES
  (nextval('KALDO_MAT.SQ_NOTA_ENTRADA_DOCUMENTOS'), :SEQUENCIAL_NOTA_ENTRADA, :NOTA_ENTRADA_RELACIONADA,
   :NOTA_SAIDA_RELACIONADA, :CHAVE_ACESSO, :ID_NOTA_FISCAL_PRODUTOR, :TIPO, :MODELO, :NUMERO_DOCUMENTO, :SERIE,
   CAST(:DATA_EMISSAO AS timestamp)))";

// A related document's "dd/mm/yyyy" as a date to bind; Null when it is none.
Variant DataDocumento(const QString& texto) {
    const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? Variant(QDateTime(d, QTime(0, 0))) : Variant();
}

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
    TRxMemoryData* r = RxMemoryDocRelacionados;
    if (!r->Active()) return;
    auto f = [&](const char* nome) { return r->FieldByName(QString::fromLatin1(nome)); };
    for (r->First(); !r->Eof(); r->Next()) {
        TQuery i;
        i.SetDatabaseName(QStringLiteral("Data_Base"));
        i.SQL().SetText(QString::fromUtf8(kSqlInsereDocumento));
        for (const char* p : {"NOTA_ENTRADA_RELACIONADA", "NOTA_SAIDA_RELACIONADA", "CHAVE_ACESSO", "ID_NOTA_FISCAL_PRODUTOR",
                              "TIPO", "MODELO", "NUMERO_DOCUMENTO", "SERIE", "DATA_EMISSAO"})
            i.ParamByName(QString::fromLatin1(p)).SetValue(Variant());
        i.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
        const QString chave = f("chaveacesso")->AsString().trimmed();
        const QString mod = f("Mod")->AsString().trimmed();
        if (!chave.isEmpty()) {
            TQuery b;
            b.SetDatabaseName(QStringLiteral("Data_Base"));
            b.SQL().SetText(QString::fromUtf8(kSqlBuscaNfe));
            b.ParamByName(QStringLiteral("chave_acesso")).SetAsString(chave);
            b.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(CodigoEmpresa);
            b.Open();
            i.ParamByName(QStringLiteral("TIPO")).SetAsString(QStringLiteral("I"));
            i.ParamByName(QStringLiteral("CHAVE_ACESSO")).SetAsString(chave);
            // The last note found wins.
            for (b.First(); !b.Eof(); b.Next()) {
                const Variant n = b.FieldByName(QStringLiteral("sequencial_nota"))->Value();
                const bool saida = b.FieldByName(QStringLiteral("tipo_documento"))->AsInteger() == 1;
                i.ParamByName(QStringLiteral("NOTA_ENTRADA_RELACIONADA")).SetValue(saida ? Variant() : n);
                i.ParamByName(QStringLiteral("NOTA_SAIDA_RELACIONADA")).SetValue(saida ? n : Variant());
                i.ParamByName(QStringLiteral("TIPO")).SetAsString(saida ? QStringLiteral("S") : QStringLiteral("E"));
            }
        } else if (mod == QLatin1String("1") || mod == QLatin1String("01") || mod == QLatin1String("4") ||
                   mod == QLatin1String("04")) {
            const bool nf = mod == QLatin1String("1") || mod == QLatin1String("01");
            i.ParamByName(QStringLiteral("MODELO")).SetAsString(nf ? QStringLiteral("NF") : QStringLiteral("NFP"));
            const QString valor = f("Valor")->AsString().trimmed();
            TQuery b;
            b.SetDatabaseName(QStringLiteral("Data_Base"));
            b.SQL().SetText(QString::fromUtf8(kSqlBuscaNFP) +
                            (valor != QLatin1String("0") ? QStringLiteral("\n   AND n.valor_total = :valor") : QString()));
            b.ParamByName(QStringLiteral("serie")).SetAsString(f("serie")->AsString());
            b.ParamByName(QStringLiteral("data_emissao")).SetValue(DataDocumento(f("DataEmissao")->AsString()));
            b.ParamByName(QStringLiteral("numero_doc")).SetValue(f("Nota")->Value());
            b.ParamByName(QStringLiteral("especie")).SetAsString(f("especie")->AsString());
            if (valor != QLatin1String("0")) {
                bool ok = false;
                const double v = valor.toDouble(&ok);
                if (!ok) throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(valor));
                b.ParamByName(QStringLiteral("valor")).SetAsFloat(v);
            }
            b.Open();
            if (b.IsEmpty()) {
                i.ParamByName(QStringLiteral("TIPO")).SetAsString(QStringLiteral("I"));
                i.ParamByName(QStringLiteral("SERIE")).SetAsString(f("serie")->AsString());
                i.ParamByName(QStringLiteral("NUMERO_DOCUMENTO")).SetValue(f("Nota")->Value());
                i.ParamByName(QStringLiteral("DATA_EMISSAO")).SetValue(DataDocumento(f("DataEmissao")->AsString()));
            }
            for (b.First(); !b.Eof(); b.Next()) {
                i.ParamByName(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR"))
                    .SetValue(b.FieldByName(QStringLiteral("id_nota_fiscal_produtor"))->Value());
                i.ParamByName(QStringLiteral("TIPO")).SetAsString(QStringLiteral("R"));
            }
        }
        i.ExecSQL();
    }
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
        // Unattended, nobody is there to edit the note: it stays in the list.
        if (lista && e.AbreDetalhe && !ImportacaoAutomatica) {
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
