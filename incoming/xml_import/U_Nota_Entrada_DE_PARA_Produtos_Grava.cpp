// What the first-version save writes beside the note and the checks it asks:
// the related documents, the XML copy, the warehouse and the unit of a line.
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include "core/U_KALDO_Consultas.h"
#include "incoming/xml_import/U_Dados_XML_Novo.h"
#include "platform/sys/Clock.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ui.h"

#include <QDate>

#include <cfenv>
#include <cmath>

namespace kaldo {

using namespace vcl;

namespace {

// The query belongs to dono and lives on as a member of the form, unlike the local TQuery objects
// that the checks further down build and drop on return. The name is read as Latin-1 and the SQL
// as UTF-8, so accented text belongs in the SQL only.
TQuery* Consulta(TComponent* dono, const char* nome, const char* sql) {
    auto* q = Make<TQuery>(dono, QString::fromLatin1(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(sql));
    return q;
}

// A related document's "dd/mm/yyyy" as a date to bind; Null when it is none.
Variant DataDocumento(const QString& texto) {
    // "05/03/2024" gives 5 March 2024 at midnight, which is what the day comparison in
    // kSqlBuscaNFP needs. "31/02/2024", "05/03/24" or an empty text do not parse and bind Null,
    // without raising an error.
    const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? Variant(QDateTime(d, QTime(0, 0))) : Variant();
}

// date_trunc drops the time of day of data_emissao, so the bound date must be at midnight to
// match. A Null date equals nothing in SQL, so a document with no readable date finds no row here.
// The text ends on a plain condition because gravaDocumentosRelacionados appends one more AND to
// it when the document has a value.
const char* const kSqlBuscaNFP = R"(SELECT n.id_nota_fiscal_produtor
  FROM KALDO_PEC.NOTA_FISCAL_PRODUTOR n
 WHERE date_trunc('day', n.data_emissao) = :data_emissao
   AND n.especie = :especie
   AND n.numero_nota_fiscal_produtor = :numero_doc
   AND n.serie = :serie
   AND n.chave_acesso IS NULL)";

} // namespace

// Builds the queries that gravaDocumentosRelacionados and gravaArquivoXML run, so it must be
// called before any save. The key of each related document comes from the sequence inside the
// INSERT; the other columns are bound by name.
void TF_Nota_Entrada_DE_PARA_Produtos::LigaGravacao() {
    Q_insereDocReferenciado = Consulta(this, "Q_insereDocReferenciado", R"(INSERT INTO KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS
  (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA, CHAVE_ACESSO,
   ID_NOTA_FISCAL_PRODUTOR, TIPO, MODELO, NUMERO_DOCUMENTO, SERIE, DATA_EMISSAO)
VALUES
  (nextval('KALDO_MAT.SQ_NOTA_ENTRADA_DOCUMENTOS'), :SEQUENCIAL_NOTA_ENTRADA, :NOTA_ENTRADA_RELACIONADA,
   :NOTA_SAIDA_RELACIONADA, :CHAVE_ACESSO, :ID_NOTA_FISCAL_PRODUTOR, :TIPO, :MODELO, :NUMERO_DOCUMENTO, :SERIE,
   CAST(:DATA_EMISSAO AS timestamp)))");
    Q_BuscaNFP = Consulta(this, "Q_BuscaNFP", kSqlBuscaNFP);
    Q_GravaXML = Consulta(this, "Q_GravaXML", "UPDATE KALDO_MAT.NOTA_ENTRADA SET ARQUIVO_XML = :ARQUIVO_XML "
                                              "WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
}

// Each row of RxMemoryDocRelacionados becomes one row tied to the note. A row with an access key
// is looked up through Q_BuscaNfe; one without a key but of model 1, 01, 4 or 04 through
// Q_BuscaNFP; any other row goes in with only the note's number. Nothing is written unless the
// entry category is open and its relacionar_documentos is 1. GravaNota calls this before its
// commit, so an error here undoes the whole note.
void TF_Nota_Entrada_DE_PARA_Produtos::gravaDocumentosRelacionados(double SequencialNotaEntrada) {
    if (!q_CategoriaEntrada->Active() || q_CategoriaEntrada->FieldByName(QStringLiteral("relacionar_documentos"))->AsInteger() != 1)
        return;
    TRxMemoryData* r = RxMemoryDocRelacionados;
    auto f = [&](const char* nome) { return r->FieldByName(QString::fromLatin1(nome)); };
    for (r->First(); !r->Eof(); r->Next()) {
        TQuery* i = Q_insereDocReferenciado;
        // The one insert query serves all rows and its parameters keep their values between
        // executions. Without this reset, a document found by key would leave its CHAVE_ACESSO and
        // note number on the next one. SEQUENCIAL_NOTA_ENTRADA is missing from the list because it
        // is bound for each row just below.
        for (const char* p : {"NOTA_ENTRADA_RELACIONADA", "NOTA_SAIDA_RELACIONADA", "CHAVE_ACESSO", "ID_NOTA_FISCAL_PRODUTOR",
                              "TIPO", "MODELO", "NUMERO_DOCUMENTO", "SERIE", "DATA_EMISSAO"})
            i->ParamByName(QString::fromLatin1(p)).SetValue(Variant());
        i->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(SequencialNotaEntrada);
        const QString chave = f("chaveacesso")->AsString().trimmed();
        const QString mod = f("Mod")->AsString().trimmed();
        if (!chave.isEmpty()) {
            Q_BuscaNfe->Close();
            Q_BuscaNfe->ParamByName(QStringLiteral("chave_acesso")).SetAsString(chave);
            Q_BuscaNfe->ParamByName(QStringLiteral("codigo_empresa")).SetValue(F_Dados_XML_Novo ? F_Dados_XML_Novo->codEmpresa : Variant());
            Q_BuscaNfe->Open();
            // "I" stands when the search returns no note; the loop replaces it with "S" or "E" for
            // a note found. MODELO and CHAVE_ACESSO are bound only inside the loop.
            i->ParamByName(QStringLiteral("TIPO")).SetAsString(QStringLiteral("I"));
            // The last note found wins.
            for (Q_BuscaNfe->First(); !Q_BuscaNfe->Eof(); Q_BuscaNfe->Next()) {
                i->ParamByName(QStringLiteral("MODELO")).SetAsString(QStringLiteral("NFE"));
                i->ParamByName(QStringLiteral("CHAVE_ACESSO")).SetAsString(chave);
                const Variant nota = Q_BuscaNfe->FieldByName(QStringLiteral("sequencial_nota"))->Value();
                // tipo_documento 1 puts the number in NOTA_SAIDA_RELACIONADA with TIPO "S"; any
                // other value puts it in NOTA_ENTRADA_RELACIONADA with "E". The opposite column is
                // set to Null each time, so when several notes come back, an earlier one of the
                // other kind leaves nothing behind.
                const bool saida = Q_BuscaNfe->FieldByName(QStringLiteral("tipo_documento"))->AsInteger() == 1;
                i->ParamByName(QStringLiteral("NOTA_ENTRADA_RELACIONADA")).SetValue(saida ? Variant() : nota);
                i->ParamByName(QStringLiteral("NOTA_SAIDA_RELACIONADA")).SetValue(saida ? nota : Variant());
                i->ParamByName(QStringLiteral("TIPO")).SetAsString(saida ? QStringLiteral("S") : QStringLiteral("E"));
            }
        } else if (mod == QLatin1String("1") || mod == QLatin1String("01") || mod == QLatin1String("4") ||
                   mod == QLatin1String("04")) {
            const bool nf = mod == QLatin1String("1") || mod == QLatin1String("01");
            i->ParamByName(QStringLiteral("MODELO")).SetAsString(nf ? QStringLiteral("NF") : QStringLiteral("NFP"));
            const QString valor = f("Valor")->AsString().trimmed();
            Q_BuscaNFP->Close();
            // The text is rebuilt from the constant for each document, so the value condition of
            // one row does not carry over to the next. The :valor parameter exists only while that
            // condition is present, hence the same test before it is bound. The test is on the
            // text: "0" skips the condition, while "0.00" searches for a total of zero.
            Q_BuscaNFP->SQL().SetText(QString::fromUtf8(kSqlBuscaNFP) +
                                      (valor != QLatin1String("0") ? QStringLiteral("\n   AND n.valor_total = :valor") : QString()));
            Q_BuscaNFP->ParamByName(QStringLiteral("serie")).SetAsString(f("serie")->AsString());
            Q_BuscaNFP->ParamByName(QStringLiteral("data_emissao")).SetValue(DataDocumento(f("DataEmissao")->AsString()));
            Q_BuscaNFP->ParamByName(QStringLiteral("numero_doc")).SetValue(f("Nota")->Value());
            Q_BuscaNFP->ParamByName(QStringLiteral("especie")).SetAsString(f("especie")->AsString());
            if (valor != QLatin1String("0")) {
                bool ok = false;
                const double v = valor.toDouble(&ok);
                if (!ok) throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(valor));
                Q_BuscaNFP->ParamByName(QStringLiteral("valor")).SetAsFloat(v);
            }
            Q_BuscaNFP->Open();
            // With no producer's note registered, the document is kept by its own data: series,
            // number and issue date. When one is found, the loop below links it by
            // ID_NOTA_FISCAL_PRODUTOR instead and these three stay Null.
            if (Q_BuscaNFP->IsEmpty()) {
                i->ParamByName(QStringLiteral("TIPO")).SetAsString(QStringLiteral("I"));
                i->ParamByName(QStringLiteral("SERIE")).SetAsString(f("serie")->AsString());
                i->ParamByName(QStringLiteral("NUMERO_DOCUMENTO")).SetValue(f("Nota")->Value());
                i->ParamByName(QStringLiteral("DATA_EMISSAO")).SetValue(DataDocumento(f("DataEmissao")->AsString()));
            }
            for (Q_BuscaNFP->First(); !Q_BuscaNFP->Eof(); Q_BuscaNFP->Next()) {
                i->ParamByName(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR"))
                    .SetValue(Q_BuscaNFP->FieldByName(QStringLiteral("id_nota_fiscal_produtor"))->Value());
                i->ParamByName(QStringLiteral("TIPO")).SetAsString(QStringLiteral("R"));
            }
        }
        // One insert for each related document, whatever its search returned: several notes found
        // only overwrite the parameters, they do not add rows.
        i->ExecSQL();
    }
}

// The whole text, as the version-3 screen keeps it: a signed NF-e is far
// longer than the few thousand characters the old column took.
void TF_Nota_Entrada_DE_PARA_Produtos::gravaArquivoXML(double SequencialNotaEntrada) {
    // XML() gives the document as lines, joined here with a line feed into one text.
    Q_GravaXML->ParamByName(QStringLiteral("ARQUIVO_XML")).SetAsString(XMLDocument1->XML().join(QLatin1Char('\n')));
    Q_GravaXML->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(SequencialNotaEntrada);
    Q_GravaXML->ExecSQL();
    // GravaNota calls this after its own commit, so the update is not covered by it and needs a
    // commit point of its own.
    Q_GravaXML->Database()->CommitPoint();
}

// True when ESTOQUE has a row for this store-room and material. Both codes are compared as text,
// so a code that is no number simply finds nothing instead of failing a conversion, but "01" does
// not match a stored 1. On refusal it shows the message and returns false; stopping the save is
// left to the caller.
bool TF_Nota_Entrada_DE_PARA_Produtos::validaAlmoxarifadoMaterial(const QString& almoxarifado, const QString& material) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT 1 FROM KALDO_MAT.ESTOQUE E WHERE CAST(E.CODIGO_ALMOXARIFADO AS varchar) = :ALMOXARIFADO "
                                   "AND CAST(E.CODIGO_MATERIAL AS varchar) = :MATERIAL"));
    q.ParamByName(QStringLiteral("ALMOXARIFADO")).SetAsString(almoxarifado.trimmed());
    q.ParamByName(QStringLiteral("MATERIAL")).SetAsString(material.trimmed());
    q.Open();
    if (!q.IsEmpty()) return true;
    MessageDlg(QStringLiteral("ATENÇÃO: O almoxarifado ") + almoxarifado + QStringLiteral(" não está permitido para o material/produto ") +
                   material + QStringLiteral("!\r\nVerifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos."),
               mtInformation, mbOKOnly);
    return false;
}

// Returns quietly when the unit exists and otherwise aborts by itself, so the caller has no result
// to test. The code is compared exactly as given, without trimming; gravaItensNota passes it
// already trimmed.
void TF_Nota_Entrada_DE_PARA_Produtos::validaUnidadeMedida(const QString& unidade_medida) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT 1 FROM KALDO_MAT.UNIDADE_MEDIDA WHERE codigo_unidade_medida = :UNIDADE"));
    q.ParamByName(QStringLiteral("UNIDADE")).SetAsString(unidade_medida);
    q.Open();
    if (!q.IsEmpty()) return;
    vcl::MessageBox(QStringLiteral("Unidade de Medida informada não existe! Por Favor verifique!"), QStringLiteral("Nota Entrada"),
                    MB_ICONINFORMATION);
    Abort();
}

namespace {

// Cents, exact halves to the even cent.
double CentavosPar(double v) {
    // nearbyint follows the current rounding mode, so the mode is forced to nearest-even and then
    // put back for the rest of the program. For example 0.125 is 12.5 cents and gives 0.12, while
    // 0.375 is 37.5 cents and gives 0.38.
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v * 100.0) / 100.0;
    std::fesetround(modo);
    return r;
}

// An empty or blank text counts as 0; any other text must be a number with a decimal point, or
// EConvertError is raised.
double ValorTexto(const QString& texto) {
    if (texto.trimmed().isEmpty()) return 0;
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    if (!ok) throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(texto));
    return v;
}

// The refusal's box, the field's focus on a screen on view, the silent abort.
[[noreturn]] void Recusa(const QString& texto, const char* titulo, TWinControl* foco = nullptr, bool naTela = false) {
    vcl::MessageBox(texto, QString::fromUtf8(titulo), MB_ICONINFORMATION);
    // Focus is moved only when the screen is on view and the control can take it. Abort ends the
    // function by exception, which is what lets callers go on without a return after a refusal.
    if (foco && naTela && foco->CanFocus()) foco->SetFocus();
    Abort();
}

} // namespace

// Runs the refusals in a fixed order, each one ending the click by exception, and calls GravaNota
// only when none applied. No transaction is opened here, so a refusal has no rows to undo. It also
// leaves behind the fields GravaNota depends on: the category, the supplier or client code, and
// geraCustoMedio turned off.
void TF_Nota_Entrada_DE_PARA_Produtos::B_GravaClick(TObject*) {
    // 1
    geraCustoMedio = false;
    // ok and categoria are read once here and tested again at the fourth refusal, after the date
    // checks. An empty, non-numeric or zero category is not stored.
    bool ok = false;
    const double categoria = edt_CategoriaEntrada->Text().trimmed().toDouble(&ok);
    if (ok && categoria != 0) SetSeqCategoriaEntrada(categoria);
    // 2: refusals 1-4
    if (edt_Data->IsEmpty()) Recusa(QStringLiteral("Operação não realizada! Data Entrada deve ser informada"), ".:: Informação ::.", edt_Data, Showing());
    // floor drops the time of day, so an entry dated today at 18:00 still equals today and passes.
    if (std::floor(edt_Data->Date()) > Date())
        Recusa(QStringLiteral("Operação não realizada! Data Entrada não pode ser superior a data atual."), ".:: Informação ::.", edt_Data, Showing());
    if (edt_DataEmi->IsEmpty() || std::floor(edt_DataEmi->Date()) > Date())
        Recusa(QStringLiteral("Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada."),
               ".:: Informação ::.", edt_DataEmi, Showing());
    if (!ok || categoria == 0)
        Recusa(QStringLiteral("Operação não realizada! Categoria de Entrada deve ser informada."), ".:: Informação ::.",
               edt_CategoriaEntrada, Showing());
    // 3
    if (RxMemoryData->State() == dsInsert || RxMemoryData->State() == dsEdit) RxMemoryData->Post();
    // 4: refusals 5-9, each over every row
    struct TCampoPara {
        const char* campo;
        const char* texto;
        const char* titulo;
    };
    static const TCampoPara campos[] = {{"ProdutoPara", "Existe campo Para do produto que deve ser informado.", "informação"},
                                        {"CfopPara", "Existe campo Para do CFOP que deve ser informado.", "Informação"},
                                        {"IcmsPara", "Existe campo Para do ICMS que deve ser informado.", "Informação"},
                                        {"IpiPara", "Existe campo Para do IPI que deve ser informado.", "Informação"},
                                        {"CofinsPara", "Existe campo Para do Pis/Cofins que deve ser informado.", "Informação"}};
    // The fields are the outer loop, so a missing product on the last row is reported before a
    // missing CFOP on the first. Recusa throws from inside the loop, which leaves the cursor on
    // the row that lacks the value.
    for (const TCampoPara& c : campos)
        for (RxMemoryData->First(); !RxMemoryData->Eof(); RxMemoryData->Next())
            if (RxMemoryData->FieldByName(QString::fromLatin1(c.campo))->AsString().trimmed().isEmpty())
                Recusa(QString::fromUtf8(c.texto), c.titulo);
    // 5: refusal 10, the titles at cents against the note's total.
    if (!RxMTitulos->IsEmpty()) {
        double soma = 0;
        for (RxMTitulos->First(); !RxMTitulos->Eof(); RxMTitulos->Next())
            soma += RxMTitulos->FieldByName(QStringLiteral("Valor"))->AsFloat();
        // Both sides are brought to cents before the comparison, because a sum of doubles such as
        // 33.33 + 33.33 + 33.34 need not equal 100 exactly. A note without titles skips the check
        // altogether.
        if (CentavosPar(soma) != CentavosPar(ValorTexto(ValorTotal)))
            Recusa(QStringLiteral("Valor dos Títulos não confere com os itens da nota."), "Informação");
    }
    // 6: refusals 11-13
    const bool devolucao = q_CategoriaEntrada->Active() && !q_CategoriaEntrada->IsEmpty() &&
                           q_CategoriaEntrada->FieldByName(QStringLiteral("DEVOLUCAO"))->AsInteger() == 1;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(devolucao ? QStringLiteral("SELECT C.CODIGO_CLIENTE FROM KALDO_FIN.CLIENTE C WHERE C.ID_ENTIDADE = :ID_ENTIDADE "
                                               "ORDER BY C.CODIGO_CLIENTE")
                              : QStringLiteral("SELECT F.CODIGO_FORNECEDOR FROM KALDO_MAT.FORNECEDOR F WHERE F.ID_ENTIDADE = :ID_ENTIDADE "
                                               "ORDER BY F.CODIGO_FORNECEDOR"));
    // The same entity is looked for among the clients when the category is a return and among the
    // suppliers otherwise. The ORDER BY makes the lowest code win when the entity has more than
    // one.
    q.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(codFornec);
    q.Open();
    if (!devolucao) {
        // The code is set to 0 before the refusal, so a supplier found in an earlier attempt does
        // not stay in the field.
        CodigoFornecedorNota = q.IsEmpty() ? 0 : q.Fields()[0]->AsFloat();
        if (q.IsEmpty())
            Recusa(QStringLiteral("Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor."), "Informação");
        codigo_fornecedor = CodigoFornecedorNota;
    } else {
        if (q.IsEmpty())
            Recusa(QStringLiteral("Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente."), "Informação");
        CodigoClienteNota = q.Fields()[0]->AsFloat();
    }
    if (!EntidadeAtiva(codFornec)) {
        MessageDlg(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                   mtError, mbOKOnly);
        Abort();
    }
    // 7-18
    GravaNota();
}

} // namespace kaldo
