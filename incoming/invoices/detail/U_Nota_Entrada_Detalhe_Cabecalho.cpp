// The header of an incoming note on the detail screen: the party (supplier,
// or client on a return) by code or CNPJ, the company, the rural property,
// the document model, series and number edits, the dates, the currency and
// the totals with their recomputation.
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "forms/base/C_PesquisaGlobal5Binds.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// One statement serves both ways of finding a supplier, by code or by CNPJ, and BuscaFornecedor
// fills in the key the user typed. Several suppliers may share a CNPJ, so more than one row is a
// normal result and the caller must be ready for it.
constexpr const char* kFornecedor = R"( SELECT /*PRG #1754*/ codigo_fornecedor, Razao_Social, CGC, UF, ID_ENTIDADE FROM KALDO_MAT.FORNECEDOR  WHERE CODIGO_FORNECEDOR = CAST(:CODIGO_FORNECEDOR AS numeric)     OR CGC = CAST(:CGC_FORNECEDOR AS varchar)  ORDER BY codigo_fornecedor)";

// Client counterpart of kFornecedor, searched by code or CNPJ in the same way. The ordering
// matters here: BuscaCliente reads only the first row, so among clients with the same CNPJ the
// lowest code wins.
constexpr const char* kCliente = R"( SELECT /*PRG #1754*/ codigo_cliente, Razao_Social, UF, cgc, id_entidade FROM KALDO_FIN.CLIENTE   WHERE CODIGO_CLIENTE = CAST(:codigo_cliente AS numeric)     OR CGC = CAST(:CGC_CLIENTE AS varchar)  ORDER BY codigo_cliente)";

// The supplier's country, entity type and rural property.
constexpr const char* kPaisTipoPropriedade = R"(SELECT P.CODIGO_PAIS, E.TIPO_ENTIDADE, MAX(PR.ID_PROPRIEDADE_RURAL) PROPRIEDADE_RURAL
  FROM KALDO_MAT.FORNECEDOR F
  LEFT JOIN KALDO_VEN.V_PROPRIEDADE_RURAL PR ON PR.ID_ENTIDADE = F.ID_ENTIDADE
  JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE
  LEFT JOIN KALDO_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS
 WHERE F.CODIGO_FORNECEDOR = CAST(:CODIGO_FORNECEDOR AS numeric)
 GROUP BY P.CODIGO_PAIS, E.TIPO_ENTIDADE)";

// The UF comes from the city of the property's CEP. Both joins are outer, so a property with an
// unknown CEP still gives its row, with a null uf. DBEdit32Exit also reads descricao from p.*, so
// the star cannot be narrowed to the uf alone.
constexpr const char* kPropriedadeUF = R"(  SELECT /*PRG #6753*/ p.*, c.uf
  FROM KALDO_VEN.V_PROPRIEDADE_RURAL p
  LEFT JOIN KALDO_FIN.CEP ce ON ce.cep = p.cep
  LEFT JOIN KALDO_FIN.CIDADE c ON c.id_cidade = ce.codigo_cidade
 WHERE p.id_propriedade_rural = CAST(:id_propriedade_rural AS numeric))";

// VerificaPropriedadeCliente looks only at whether a row comes back. The join is inner, so a row
// exists exactly when the client's entity has a property.
constexpr const char* kPropriedadeCliente = R"( SELECT /*PRG #6753*/ p.*
  FROM KALDO_VEN.V_PROPRIEDADE_RURAL p, KALDO_FIN.cliente c
 WHERE p.id_entidade = c.id_entidade
   AND c.codigo_cliente = CAST(:codigo_cliente AS numeric))";

// Runs inside the shared search form, where EscolheFornecedorPorCNPJ binds :CGC through a
// callback. The code has to stay the first column, because the search is opened with 1 as its
// result column.
constexpr const char* kEscolheFornecedor = R"(select f.codigo_fornecedor "Código", f.razao_social "Razão Social", f.endereco "Endereço", f.uf "UF"
  from KALDO_MAT.fornecedor f
 where f.cgc = CAST(:CGC AS varchar))";

constexpr const char* kFornecedorPorCodigo = "select f.codigo_fornecedor  \n"
                                             "      ,f.razao_social  \n"
                                             "      ,f.uf\n"
                                             "  from KALDO_MAT.fornecedor f\n"
                                             " where f.codigo_fornecedor = :codigo_fornecedor";

// The code is the second column in this search and in the client one below, and b_fornecedorClick
// passes 2 to match. Reordering the columns would put a name or a CNPJ where the code is expected.
constexpr const char* kPesquisaFornecedor =
    R"(SELECT /*PRG #1754*/ F.RAZAO_SOCIAL "Razão Social", F.CODIGO_FORNECEDOR "Código", F.CGC "CGC", F.NOME_FANTASIA "Fantasia" FROM KALDO_MAT.FORNECEDOR F, KALDO_VEN.V_ENTIDADE E WHERE F.ID_ENTIDADE = E.ID_ENTIDADE ORDER BY 1)";
constexpr const char* kPesquisaCliente =
    R"(SELECT /*PRG #1754*/ C.RAZAO_SOCIAL "Razão Social", C.CODIGO_CLIENTE "Código", C.CGC "CGC", C.NOME_FANTAZIA "Fantasia" FROM KALDO_FIN.CLIENTE C, KALDO_VEN.V_ENTIDADE E WHERE C.ID_ENTIDADE = E.ID_ENTIDADE ORDER BY 1)";

// PERMISSAO_EMPRESA filters the list, so the search offers only companies for which it returns 1.
// kEmpresa repeats the test for codes typed by hand.
constexpr const char* kPesquisaEmpresa = "select /*PRG #1754*/ codigo_empresa \"Código Empresa\", razao_social \"Razão Social\" "
                                         "from kaldo_fis.empresa "
                                         " where kaldo.permissao_empresa(empresa.codigo_empresa) = 1 ";

// An unknown company and one that is not permitted both give no row, which is why DBEdit5Exit has
// a single message for the two cases. The join to PAIS is inner, so a company without a country is
// left out as well.
constexpr const char* kEmpresa = "SELECT /*PRG #1754*/ E.RAZAO_SOCIAL, E.UF, P.CODIGO_PAIS FROM KALDO_FIS.EMPRESA E, KALDO_FIS.PAIS P"
                                 " WHERE E.ID_PAIS = P.ID_PAIS AND E.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)"
                                 "   AND KALDO.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 ";

// This search and the client one below share the parameter name CODIGO and the column order, so
// b_propriedadeClick can swap one for the other without changing its bind or its result column.
constexpr const char* kPesquisaPropriedadeFornecedor =
    R"(select p.id_propriedade_rural "Código", p.Inscricao_Produtor "Inscrição", p.Descricao "Nome", p.Endereco "Endereço"
  from kaldo_ven.v_propriedade_rural p, kaldo_mat.fornecedor f
 where p.id_entidade = f.id_entidade
   and f.codigo_fornecedor = CAST(:CODIGO AS numeric))";
constexpr const char* kPesquisaPropriedadeCliente =
    R"(select p.id_propriedade_rural "Código", p.Inscricao_Produtor "Inscrição", p.Descricao "Nome", p.Endereco "Endereço"
  from kaldo_ven.v_propriedade_rural p, kaldo_fin.cliente c
 where p.id_entidade = c.id_entidade
   and c.codigo_cliente = CAST(:CODIGO AS numeric))";

constexpr const char* kModelo = "SELECT /*PRG #1754*/ Descricao, id_modelo_documento_efd FROM KALDO_fis.modelo_documento_efd"
                                " WHERE codigo = :codigo";

// The typed series in the model's number format; a series that is not a
// number is refused by the database.
constexpr const char* kSerieFormatada = R"(SELECT /*PRG #1754*/ LTRIM(KALDO.TO_CHAR_ORA(CAST(CAST(:SERIE AS varchar) AS numeric), EF.FORMATO_SERIE)) SERIE
  FROM KALDO_FIS.MODELO_DOCUMENTO_EFD EF
 WHERE EF.CODIGO = :CODIGO
 ORDER BY EF.ID_MODELO_DOCUMENTO_EFD)";

// The code is the second column here, which b_moedaClick matches with ResultField = 2.
constexpr const char* kPesquisaIndice = "SELECT /*PRG #1754*/ descricao \"Descrição\", codigo_indice \"Código\""
                                        "FROM KALDO_FIN.indice ";

// An aggregate without GROUP BY returns exactly one row, and COALESCE turns the sums of a note
// without items into 0. AtualizaValorNota can therefore read the result without testing for an
// empty query.
constexpr const char* kSomaItens = " SELECT /*PRG #1754*/ COALESCE(SUM(t.valor_icms_st),0) valor_total_icms_st, "
                                   "COALESCE(SUM(t.valor_frete),0) valor_frete, "
                                   "COALESCE(SUM(t.valor_imposto_importacao),0) valor_imposto_importacao "
                                   "FROM KALDO_mat.item_entrada t "
                                   "WHERE t.sequencial_nota_entrada = :sequencial_nota_entrada ";

// COUNT over the column skips nulls, while MAX treats them as 0. Items flagged 0, null and 1 give
// MAXIMO 1 and QUANTIDADE 2; items that are all null give 0 and 0. RecalculaImpostoItens stops on
// a QUANTIDADE of 0 and asks the user when MAXIMO is 1.
constexpr const char* kTributacaoManual = "SELECT /*PRG #1754*/ MAX(COALESCE(tributacao_alterada_manual,0)) MAXIMO,"
                                          " COUNT(tributacao_alterada_manual) QUANTIDADE"
                                          " FROM KALDO_MAT.ITEM_ENTRADA"
                                          " WHERE sequencial_nota_entrada = :sequencial_nota_entrada";

// True while field values can be written. The exit handlers use it to do nothing when a note is
// merely being looked at.
bool EmEdicao(TDataSet* ds) { return ds->State() == dsEdit || ds->State() == dsInsert; }

// A dataset in insert state is left as it is, so callers can write to new and existing notes
// alike.
void PoeEmEdicao(TDataSet* ds) {
    if (!EmEdicao(ds)) ds->Edit();
}

// SetFocus raises EInvalidOperation when the control cannot take the focus, for instance while
// hidden or disabled. Moving the focus is a convenience here, so that failure is dropped and the
// caller goes on; other exception types still pass through.
void Foca(TWinControl* c) {
    try {
        c->SetFocus();
    } catch (const EInvalidOperation&) {
    }
}

// Sets the database and the text but does not open the query. The caller binds the parameters
// next, since they are taken from this text, and then calls Open itself.
void Abre(TQuery& q, const char* sql) {
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(sql));
}

// Text made only of blanks counts as empty. A numeric 0 does not, because it reads as "0", so
// callers that treat 0 as no code must test for it separately.
bool Vazio(TField* f) { return f->IsNull() || f->AsString().trimmed().isEmpty(); }

QString Texto(TField* f) { return f->IsNull() ? QString() : f->AsString(); }

} // namespace

// Completes the header at run time: creates the controls that are added by code, places the number
// edits and connects the event handlers. The edits, panels and buttons it touches must already
// exist when it is called.
void TF_Nota_Entrada_Detalhe_Novo::CriaCabecalhoNota() {
    b_propriedade = Make<TSpeedButton>(this, panel_propriedade, QStringLiteral("b_propriedade"), {86, 17, 23, 22});
    b_propriedade->SetCaption(QStringLiteral("..."));
    DBText32 = Make<TDBText>(this, panel_propriedade, QStringLiteral("DBText32"), {4, 42, 190, 17});
    DBText32->SetDataSource(fonte_);
    DBText32->SetDataField(QStringLiteral("DESC_PROPRIEDADE_RURAL"));
    // DBText32 starts at 42 and is 17 high, so it ends at 59; a height of 62 keeps the property
    // description inside the panel.
    panel_propriedade->SetHeight(62);
    edtCodTransparente->SetText(QStringLiteral("Código"));
    edtCNPJTransparente->SetText(QStringLiteral("CNPJ"));
    // The number edit sits after the document and complement numbers, which
    // take the places the configuration gives them.
    TWinControl* p = pnTopoEsquerdo;
    DBEdit4->SetLeft(396);
    DBEdit4->SetWidth(100);
    // The captions are looked up by name. If one is not on the form, FindComponent gives null, the
    // cast stays null and the step is skipped.
    if (auto* l = dynamic_cast<TControl*>(FindComponent(QStringLiteral("lblNumero")))) l->SetLeft(396);
    // The two edits cover 240 to 306 and 316 to 382, which leaves 10 pixels between them for
    // Label29 at 308 and ends before DBEdit4 at 396. LayoutNumeroDocumento uses the same 240 and
    // 316, so change the positions in both places.
    DBEdit25->SetBounds(240, DBEdit25->Top(), 66, DBEdit25->Height());
    DBEdit30->SetBounds(316, DBEdit30->Top(), 66, DBEdit30->Height());
    if (auto* l = dynamic_cast<TControl*>(FindComponent(QStringLiteral("lblDocumento")))) l->SetLeft(240);
    if (auto* l = dynamic_cast<TControl*>(FindComponent(QStringLiteral("lblComplemento")))) l->SetLeft(316);
    Label29 = Make<TLabel>(this, p, QStringLiteral("Label29"), {308, 110, 0, 0});
    Label29->SetCaption(QStringLiteral("a"));

    // The code and CNPJ edits share the key, enter and change handlers. Their exits differ,
    // because the lookup has to know which of the two was typed in.
    DBEdit1->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit1KeyDown);
    DBEdtCNPJPessoa->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit1KeyDown);
    DBEdit1->OnEnter = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit1Enter);
    DBEdtCNPJPessoa->OnEnter = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit1Enter);
    DBEdit1->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit1Exit);
    DBEdtCNPJPessoa->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdtCNPJPessoaExit);
    DBEdit1->OnChange = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit1Change);
    DBEdtCNPJPessoa->OnChange = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit1Change);
    edtCodTransparente->OnEnter = Method(this, &TF_Nota_Entrada_Detalhe_Novo::edtCodTransparenteEnter);
    edtCNPJTransparente->OnEnter = Method(this, &TF_Nota_Entrada_Detalhe_Novo::edtCNPJTransparenteEnter);
    edtCodTransparente->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::edtCodTransparenteExit);
    edtCNPJTransparente->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::edtCodTransparenteExit);
    b_fornecedor->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_fornecedorClick);
    b_empresa->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_empresaClick);
    DBEdit5->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit5KeyDown);
    DBEdit5->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit5Exit);
    b_propriedade->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_propriedadeClick);
    DBEdit32->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit32KeyDown);
    DBEdit32->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit32Exit);
    DBEdtModeloDocumento->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdtModeloDocumentoExit);
    DBEdit3->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit3Exit);
    DBDateEdit1->OnEnter = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBDateEdit1Enter);
    dbDataEmissao->OnEnter = Method(this, &TF_Nota_Entrada_Detalhe_Novo::dbDataEmissaoEnter);
    DBDateEdit1->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBDateEdit1Exit);
    b_moeda->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_moedaClick);
    DBEdit31->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit31Exit);
    DBEdit31->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit31KeyDown);
    DBEdit7->OnEnter = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit7Enter);
    DBEdit7->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit7Exit);
    DBEdit6->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit6Exit);
    DBEdit27->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit27Exit);
    DBEdit29->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit29Exit);
    DBEdit8->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit8Exit);
    DBEdit9->OnEnter = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit9Enter);
    DBEdit9->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit9Exit);
    DBEdit26->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit26Exit);
    DBEdit10->OnEnter = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit10Enter);
}

// ---- party

void TF_Nota_Entrada_Detalhe_Novo::DBEdit1KeyDown(TObject*, Word& Key, TShiftState) {
    // The shortcut goes through the button, so disabling the button also disables F3. The other F3
    // handlers of the header work the same way.
    if (Key == VK_F3 && b_fornecedor->Enabled()) b_fornecedor->Click();
}

// Remembers the supplier code as text, not the CNPJ, on entering either party edit.
// BuscaFornecedor compares it with the code found on exit to tell whether a new lookup is due.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Enter(TObject*) {
    vCGCFornecedorold = Texto(Nota()->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")));
    AlternaCamposTransparentes();
}

namespace {

// The party exit from one of its two edits.
struct SaidaParte {
    // The form is held by reference and the object lives only for one call from an exit handler.
    TF_Nota_Entrada_Detalhe_Novo& d;
    TDBEdit* origem;
    // While the note is being edited this looks the party up, lets the rural property override the
    // UF, searches the carrier again if the party changed, and stores the codes for the next
    // comparison. Outside editing it only refreshes the remembered values. Both paths end by
    // choosing between the placeholders and the real edits.
    void operator()(TDataSet* n) {
        auto campo = [n](const QString& nome) { return n->FieldByName(nome); };
        // An edit can still report itself as focused during its own exit.
        // AlternaCamposTransparentes ignores the edit stored here, and without that the
        // placeholders would not come back when the party is left empty.
        d.saindoParte = origem;
        // Resets saindoParte on every way out, exceptions included. Being local to the whole
        // function, it outlives the calls to AlternaCamposTransparentes below, which still need
        // the value.
        struct Fim {
            TF_Nota_Entrada_Detalhe_Novo& d;
            ~Fim() { d.saindoParte = nullptr; }
        } fim{d};
        try {
            if (EmEdicao(n)) {
                TDBEdit* outro = origem == d.DBEdit1 ? d.DBEdtCNPJPessoa : d.DBEdit1;
                // Emptying one key empties the other, so erasing the code does not leave the old
                // CNPJ behind. The field names come from the edits, which makes this work whether
                // they are bound to supplier or client fields.
                if (Vazio(campo(origem->DataField()))) campo(outro->DataField())->Clear();
                // Tells BuscaFornecedor and BuscaCliente which key to search by, so it must be set
                // before either is called.
                d.ctrl = origem;
                // The field DBEdit1 is bound to decides between supplier and client. The search
                // button and the property methods make the same test.
                if (d.DBEdit1->DataField().toUpper() != QLatin1String("CODIGO_FORNECEDOR")) d.BuscaCliente();
                else d.BuscaFornecedor();
                // Read after the lookup on purpose. The lookup may have cleared the property, and
                // it writes the party's own UF, which the UF of a remaining property then
                // replaces.
                TField* propriedade = campo(QStringLiteral("ID_PROPRIEDADE_RURAL"));
                if (!propriedade->IsNull()) {
                    TQuery q;
                    Abre(q, kPropriedadeUF);
                    q.ParamByName(QStringLiteral("id_propriedade_rural")).SetAsFloat(propriedade->AsFloat());
                    q.Open();
                    if (!q.IsEmpty()) campo(QStringLiteral("UF_CLIENTE_FORNECEDOR"))->SetValue(q.FieldByName(QStringLiteral("uf"))->Value());
                }
                const double cliente = campo(QStringLiteral("CODIGO_CLIENTE"))->AsFloat();
                const double fornecedor = campo(QStringLiteral("CODIGO_FORNECEDOR"))->AsFloat();
                // The carrier is searched again only when the party differs from the one at the
                // last exit, so simply passing through the edit leaves the transport data alone.
                if (cliente != d.v_codigo_cliente_old || fornecedor != d.v_codigo_fornecedor_old) d.buscaTransportadoraFornecedor();
                d.v_codigo_cliente_old = cliente;
                d.v_codigo_fornecedor_old = fornecedor;
                d.vCGCFornecedorold = Texto(campo(QStringLiteral("CODIGO_FORNECEDOR")));
            } else {
                d.vCGCFornecedorold = Texto(campo(QStringLiteral("CODIGO_FORNECEDOR")));
                d.codigo_fornecedor_pesquisa_lupa = 0;
            }
        } catch (...) {
            // A lookup that aborts, as it does for an inactive party, may already have cleared the
            // fields. The remembered code and the placeholders are brought into line with what is
            // left before the exception goes on.
            d.vCGCFornecedorold = Texto(campo(QStringLiteral("CODIGO_FORNECEDOR")));
            d.AlternaCamposTransparentes();
            throw;
        }
        d.AlternaCamposTransparentes();
    }
};

} // namespace

void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Exit(TObject*) { SaidaParte{*this, DBEdit1}(Nota()); }

void TF_Nota_Entrada_Detalhe_Novo::DBEdtCNPJPessoaExit(TObject*) { SaidaParte{*this, DBEdtCNPJPessoa}(Nota()); }

// Clears the linked current accounts when the party code changes, since they were chosen for the
// previous party. The focus and edit tests keep changes that come from loading or browsing a note
// from clearing anything.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Change(TObject*) {
    TDataSet* n = Nota();
    if (!DBEdit1->Focused() || !EmEdicao(n)) return;
    TField* agente = n->FieldByName(QStringLiteral("ID_CONTA_CORRENTE_AGENTE"));
    TField* entidade = n->FieldByName(QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE"));
    // Each account is cleared only if its own setting is on, and only if it has a value, so an
    // empty field is not written on each keystroke.
    if (valida_comissao && !agente->IsNull()) agente->Clear();
    if ((valida_comissao_compra || valida_fechamento_frete_compra) && !entidade->IsNull()) entidade->Clear();
}

// The placeholder steps aside for the real edit beneath it. It is hidden and the edit raised
// before the focus moves, so the user types into the bound edit and not into the placeholder.
void TF_Nota_Entrada_Detalhe_Novo::edtCodTransparenteEnter(TObject*) {
    edtCodTransparente->SendToBack();
    edtCodTransparente->SetVisible(false);
    DBEdit1->BringToFront();
    if (DBEdit1->CanFocus()) Foca(DBEdit1);
}

void TF_Nota_Entrada_Detalhe_Novo::edtCNPJTransparenteEnter(TObject*) {
    edtCNPJTransparente->SendToBack();
    edtCNPJTransparente->SetVisible(false);
    DBEdtCNPJPessoa->BringToFront();
    if (DBEdtCNPJPessoa->CanFocus()) Foca(DBEdtCNPJPessoa);
}

void TF_Nota_Entrada_Detalhe_Novo::edtCodTransparenteExit(TObject*) { AlternaCamposTransparentes(); }

// Shows the placeholders only while both party keys are empty and neither real edit has the focus;
// otherwise the real edits come to the front. It also refreshes the rural property at the end, so
// each call runs a query.
void TF_Nota_Entrada_Detalhe_Novo::AlternaCamposTransparentes() {
    TDataSet* n = Nota();
    const bool vazios = Vazio(n->FieldByName(DBEdit1->DataField())) && Vazio(n->FieldByName(DBEdtCNPJPessoa->DataField()));
    // The edit being left no longer counts as focused.
    auto focado = [this](TDBEdit* e) { return e->Focused() && e != saindoParte; };
    const bool marcadores = vazios && !focado(DBEdit1) && !focado(DBEdtCNPJPessoa);
    for (TEdit* e : {edtCodTransparente, edtCNPJTransparente}) {
        e->SetVisible(marcadores);
        if (marcadores) e->BringToFront();
        else e->SendToBack();
    }
    for (TDBEdit* e : {DBEdit1, DBEdtCNPJPessoa}) {
        if (marcadores) e->SendToBack();
        else e->BringToFront();
    }
    // This can do more than repaint: if the party has no property but the note still holds one,
    // HabilitaPropriedadeRural puts the note in edit and clears it.
    AtualizaPropriedadeRural();
}

// Fills the supplier fields of the note from the code or CNPJ just typed, then sets the property
// panel, the plate mask and the number format for that supplier. The caller must have set ctrl and
// must have the note in edit, because fields are cleared without a further check.
void TF_Nota_Entrada_Detalhe_Novo::BuscaFornecedor() {
    TDataSet* n = Nota();
    auto campo = [n](const char* nome) { return n->FieldByName(QString::fromLatin1(nome)); };
    // 1
    TField* codigo = campo("CODIGO_FORNECEDOR");
    // An unchanged, non-zero code returns before anything is cleared, so leaving the edit with 123
    // still in it keeps the contract and title data. b_fornecedorClick sets the remembered code to
    // "0" so that a picked supplier goes past this test.
    if (Texto(codigo) == vCGCFornecedorold && !Vazio(codigo) && codigo->AsFloat() != 0) return;
    // 2
    for (const char* c : {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "CODIGO_CLIENTE_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR",
                          "UF_CLIENTE_FORNECEDOR", "ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO",
                          "VENCIMENTO_PARCELA"})
        campo(c)->Clear();
    // 3
    TQuery q;
    Abre(q, kFornecedor);
    const bool porCnpj = ctrl == DBEdtCNPJPessoa || ctrl == edtCNPJTransparente;
    // The key fields are read here and cleared only once the query is open; clearing them earlier
    // would lose what was typed. In a CNPJ search the code is passed as 0, so a code left in the
    // note does not take part.
    q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(porCnpj ? 0 : codigo->AsFloat());
    q.ParamByName(QStringLiteral("CGC_FORNECEDOR")).SetAsString(porCnpj ? Texto(campo("CGC_FORNECEDOR")) : QString());
    q.Open();
    // 4
    for (const char* c : {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR", "CODIGO_CLIENTE_FORNECEDOR",
                          "UF_CLIENTE_FORNECEDOR", "CGC_FORNECEDOR"})
        campo(c)->Clear();
    // 5
    if (q.IsEmpty()) return;
    // No row has already returned with the supplier fields left empty. One row is taken directly,
    // and several rows mean suppliers with the same CNPJ, among which the user has to choose.
    if (q.RecordCount() == 1) {
        // 6
        if (EntidadeAtiva(q.FieldByName(QStringLiteral("ID_ENTIDADE"))->AsFloat()) == 0) {
            MessageDlg(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                       mtError, TMsgDlgButtons() << mbOK);
            // The supplier fields were cleared above, so refusing an inactive supplier leaves the
            // note without one. Abort also stops the rest of the party exit, including the carrier
            // search.
            Abort();
        }
        const Variant cod = q.FieldByName(QStringLiteral("codigo_fornecedor"))->Value();
        // The code and name are stored twice, in the supplier's own fields and in the ones common
        // to suppliers and clients. Both sets must stay in step.
        campo("CODIGO_FORNECEDOR")->SetValue(cod);
        campo("CODIGO_CLIENTE_FORNECEDOR")->SetValue(cod);
        campo("RAZAO_SOCIAL_FORNECEDOR")->SetValue(q.FieldByName(QStringLiteral("Razao_Social"))->Value());
        campo("NOME_CLIENTE_FORNECEDOR")->SetValue(q.FieldByName(QStringLiteral("Razao_Social"))->Value());
        campo("UF_CLIENTE_FORNECEDOR")->SetValue(q.FieldByName(QStringLiteral("UF"))->Value());
        campo("CGC_FORNECEDOR")->SetValue(q.FieldByName(QStringLiteral("CGC"))->Value());
    } else {
        // 7: the entity's activity is left to the save.
        const QString cnpj = q.FieldByName(QStringLiteral("CGC"))->AsString();
        Variant cod, uf, nome;
        // If the user cancels the choice, the three values come back null: the code, name and UF
        // stay empty while the CNPJ is still written to the note.
        EscolheFornecedorPorCNPJ(cnpj, cod, uf, nome);
        campo("CODIGO_FORNECEDOR")->SetValue(cod);
        campo("CODIGO_CLIENTE_FORNECEDOR")->SetValue(cod);
        campo("RAZAO_SOCIAL_FORNECEDOR")->SetValue(nome);
        campo("NOME_CLIENTE_FORNECEDOR")->SetValue(nome);
        campo("UF_CLIENTE_FORNECEDOR")->SetValue(uf);
        campo("CGC_FORNECEDOR")->SetAsString(cnpj);
    }
    // 8
    TQuery pais;
    Abre(pais, kPaisTipoPropriedade);
    pais.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(campo("CODIGO_FORNECEDOR")->AsFloat());
    pais.Open();
    // The query returns a row even for a supplier without a property, through its outer join, so
    // the property column has to be tested as well as the row.
    HabilitaPropriedadeRural(!pais.IsEmpty() && !pais.FieldByName(QStringLiteral("PROPRIEDADE_RURAL"))->IsNull());
    if (pais.IsEmpty()) return;
    // The mask asks for three letters, a space, a digit, a letter or digit and two digits, so both
    // ABC 1234 and ABC 1D23 fit. Any other country code, or a missing one, removes the mask and
    // leaves the plate free.
    campo("PLACA_VEICULO")->SetEditMask(pais.FieldByName(QStringLiteral("CODIGO_PAIS"))->AsInteger() == 55 ? QStringLiteral("LLL 0A00")
                                                                                                         : QString());
    TField* numero = campo("NOTA_ENTRADA");
    auto* numerico = dynamic_cast<TNumericField*>(numero);
    // Entity type E gets no number mask. Every other type gets the one from the parameters, and
    // both branches set the format so that nothing stays over from the previous supplier.
    if (pais.FieldByName(QStringLiteral("TIPO_ENTIDADE"))->AsString() != QLatin1String("E")) {
        // The parameters belong to the list form, which may not exist when the detail is open. A
        // missing form, or a closed or empty query, gives an empty mask instead of an error.
        TQuery* parametro = F_Nota_Entrada_Novo ? F_Nota_Entrada_Novo->Q_NotaEntradaParametro : nullptr;
        const QString mascara = parametro && parametro->Active() && !parametro->IsEmpty()
                                    ? parametro->FieldByName(QStringLiteral("mascara_numero_documento"))->AsString()
                                    : QString();
        // The display format exists only on numeric fields, so it depends on the cast, while the
        // edit mask is set for either kind of field.
        if (numerico) numerico->SetDisplayFormat(mascara);
        numero->SetEditMask(mascara);
    } else {
        if (numerico) numerico->SetDisplayFormat(QString());
        numero->SetEditMask(QString());
    }
}

// Client counterpart of BuscaFornecedor, used when the party edits are bound to client fields.
// With V_Carrega_CPF_CNPJ off it returns at once and leaves the typed values as they are.
void TF_Nota_Entrada_Detalhe_Novo::BuscaCliente() {
    if (!V_Carrega_CPF_CNPJ) return;
    TDataSet* n = Nota();
    auto campo = [n](const char* nome) { return n->FieldByName(QString::fromLatin1(nome)); };
    const char* colunasCliente[] = {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "NOME_CLIENTE_FORNECEDOR",
                                    "CODIGO_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR", "CGC_CLIENTE"};
    // 1
    for (const char* c : {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR", "CODIGO_CLIENTE_FORNECEDOR",
                          "UF_CLIENTE_FORNECEDOR"})
        campo(c)->Clear();
    // 2
    TQuery q;
    Abre(q, kCliente);
    const bool porCnpj = ctrl == DBEdtCNPJPessoa || ctrl == edtCNPJTransparente;
    // The clearing above leaves out the client's code and CNPJ because they are the search keys
    // read here.
    q.ParamByName(QStringLiteral("codigo_cliente")).SetAsFloat(porCnpj ? 0 : campo("CODIGO_CLIENTE")->AsFloat());
    q.ParamByName(QStringLiteral("CGC_CLIENTE")).SetAsString(porCnpj ? Texto(campo("CGC_CLIENTE")) : QString());
    q.Open();
    if (!q.IsEmpty()) {
        // 3
        if (EntidadeAtiva(q.FieldByName(QStringLiteral("id_entidade"))->AsFloat()) == 0) {
            // Cleared before the message, so the inactive client is already gone from the note
            // when Abort ends the exit.
            for (const char* c : colunasCliente) campo(c)->Clear();
            MessageDlg(QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                       mtError, TMsgDlgButtons() << mbOK);
            Abort();
        }
        // When several clients match, the first row is used without asking, unlike the supplier
        // lookup.
        const Variant cod = q.FieldByName(QStringLiteral("codigo_cliente"))->Value();
        campo("CODIGO_CLIENTE")->SetValue(cod);
        campo("CODIGO_CLIENTE_FORNECEDOR")->SetValue(cod);
        campo("RAZAO_SOCIAL_CLIENTE")->SetValue(q.FieldByName(QStringLiteral("Razao_Social"))->Value());
        campo("NOME_CLIENTE_FORNECEDOR")->SetValue(q.FieldByName(QStringLiteral("Razao_Social"))->Value());
        campo("UF_CLIENTE_FORNECEDOR")->SetValue(q.FieldByName(QStringLiteral("UF"))->Value());
        campo("CGC_CLIENTE")->SetValue(q.FieldByName(QStringLiteral("cgc"))->Value());
    } else {
        // 4
        for (const char* c : colunasCliente) campo(c)->Clear();
    }
    // 5
    VerificaPropriedadeCliente();
}

// Lets the user pick one of the suppliers that share a CNPJ. The outputs are set to null first, so
// each early return leaves them in a defined state.
void TF_Nota_Entrada_Detalhe_Novo::EscolheFornecedorPorCNPJ(const QString& cnpj, Variant& codigo, Variant& uf, Variant& nome) {
    codigo = uf = nome = Variant();
    Variant escolhido;
    {
        // The bind object has to exist before the search opens, and it ends with this block. Its
        // callback, which refers to the caller's cnpj, therefore belongs to this one search.
        TBindsPesquisa5 binds([&cnpj](TQuery& q) { q.ParamByName(QStringLiteral("CGC")).SetAsString(cnpj); });
        escolhido = F_PesquisaGlobal5->Open(QString::fromUtf8(kEscolheFornecedor), 1, 1, 3, pgWordSearch, QStringLiteral("Razão Social"));
    }
    if (VarIsNull(escolhido)) return;
    // The search hands back only the code, so the name and UF take a second query. If that finds
    // nothing, the code is returned alone.
    codigo = escolhido;
    TQuery q;
    Abre(q, kFornecedorPorCodigo);
    q.ParamByName(QStringLiteral("codigo_fornecedor")).SetAsFloat(escolhido.toDouble());
    q.Open();
    if (q.IsEmpty()) return;
    nome = q.FieldByName(QStringLiteral("razao_social"))->Value();
    uf = q.FieldByName(QStringLiteral("uf"))->Value();
}

// Picks a party in the search form and then runs the normal exit of DBEdit1, so a picked code goes
// through the same lookup and checks as a typed one. It does nothing when DBEdit1 cannot take the
// focus.
void TF_Nota_Entrada_Detalhe_Novo::b_fornecedorClick(TObject*) {
    if (!DBEdit1->CanFocus()) return;
    TDataSet* n = Nota();
    // 1
    Foca(DBEdit1);
    // Set after the focus has moved, because DBEdit1Enter writes the same variable. The value "0"
    // differs from any real code, which makes BuscaFornecedor run even if the user picks the same
    // supplier again.
    vCGCFornecedorold = QStringLiteral("0");
    // 2
    const bool cliente = DBEdit1->DataField().toUpper() != QLatin1String("CODIGO_FORNECEDOR");
    const Variant v = F_PesquisaGlobal5->Open(QString::fromUtf8(cliente ? kPesquisaCliente : kPesquisaFornecedor), 2, 1, 3,
                                              pgWordSearch, QStringLiteral("Razão Social"));
    // 3
    if (!VarIsNull(v)) {
        codigo_fornecedor_pesquisa_lupa = v.toDouble();
        // Taken before the field is written, as the edit would otherwise show the new code and the
        // comparison below would find no change.
        const QString mostrado = DBEdit1->Text();
        PoeEmEdicao(n);
        Variant codigo;
        if (cliente) {
            n->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(v);
            n->FieldByName(QStringLiteral("ID_ENTIDADE"))
                ->SetValue(BuscaValorCampo(QStringLiteral("kaldo_fin.cliente"), QStringLiteral("id_entidade"),
                                           QStringLiteral("codigo_cliente"), v));
            codigo = BuscaValorCampo(QStringLiteral("kaldo_fin.cliente"), QStringLiteral("codigo_cliente"),
                                     QStringLiteral("codigo_cliente"), v);
        } else {
            n->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->SetValue(v);
            n->FieldByName(QStringLiteral("ID_ENTIDADE"))
                ->SetValue(BuscaValorCampo(QStringLiteral("kaldo_mat.fornecedor"), QStringLiteral("id_entidade"),
                                           QStringLiteral("codigo_fornecedor"), v));
            codigo = BuscaValorCampo(QStringLiteral("kaldo_mat.fornecedor"), QStringLiteral("codigo_fornecedor"),
                                     QStringLiteral("codigo_fornecedor"), v);
        }
        // Format 'f' with no decimals writes the code as plain digits. The default format of
        // QString::number would turn 1234567 into 1.23457e+06, which would not match the text in
        // the edit.
        const QString novo = VarIsNull(codigo) ? QString() : QString::number(codigo.toDouble(), 'f', 0);
        // Warns only when one party replaces another while the origin note is on screen. Going
        // from 15 to 20 warns; picking 15 again, or filling an empty edit, does not.
        const bool outraOrigem = novo != mostrado.trimmed() && !mostrado.trimmed().isEmpty() && dbNFOrigem->Visible();
        if (outraOrigem)
            MessageDlg(QStringLiteral("A Nota Fiscal de origem informada não pertence a esse fornecedor!"), mtWarning,
                       TMsgDlgButtons() << mbOK);
        n->FieldByName(DBEdit1->DataField())->SetValue(codigo);
        // Called by hand, since setting the field does not make the edit lose the focus. If the
        // party is refused, the Abort leaves from here and the steps below do not run.
        DBEdit1Exit(DBEdit1);
        // The origin note and series belong to the former party, so they are cleared once the new
        // party has been accepted.
        if (outraOrigem) {
            n->FieldByName(QStringLiteral("NOTA_COMPLEMENTO"))->Clear();
            n->FieldByName(QStringLiteral("SERIE_COMPLEMENTO"))->Clear();
        }
    }
    // 4
    Panel1->SetHeight(grbContratoDespesas->Visible() ? 320 : 220);
}

// ---- rural property

void TF_Nota_Entrada_Detalhe_Novo::AtualizaPropriedadeRural() {
    // Chooses the check by the field DBEdit1 is bound to, so the panel follows the kind of party
    // in use.
    if (DBEdit1->DataField().toUpper() == QLatin1String("CODIGO_FORNECEDOR")) VerificaPropriedadeFornecedor();
    else VerificaPropriedadeCliente();
}

void TF_Nota_Entrada_Detalhe_Novo::VerificaPropriedadeFornecedor() {
    TQuery q;
    Abre(q, kPaisTipoPropriedade);
    q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(Nota()->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsFloat());
    q.Open();
    // A supplier without a property still gives a row, with a null property, so an empty test
    // alone would open the panel for it.
    HabilitaPropriedadeRural(!q.IsEmpty() && !q.FieldByName(QStringLiteral("PROPRIEDADE_RURAL"))->IsNull());
}

void TF_Nota_Entrada_Detalhe_Novo::VerificaPropriedadeCliente() {
    TQuery q;
    Abre(q, kPropriedadeCliente);
    q.ParamByName(QStringLiteral("codigo_cliente")).SetAsFloat(Nota()->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsFloat());
    q.Open();
    HabilitaPropriedadeRural(!q.IsEmpty());
}

// Shows or hides the rural property of the note. Disabling also removes the stored property, so a
// property of the former party cannot stay on the note unseen.
void TF_Nota_Entrada_Detalhe_Novo::HabilitaPropriedadeRural(bool habilita) {
    TDataSet* n = Nota();
    if (!habilita) {
        TField* id = n->FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"));
        TField* desc = n->FieldByName(QStringLiteral("DESC_PROPRIEDADE_RURAL"));
        // A property already empty is not written again.
        if (!id->IsNull() || !desc->IsNull()) {
            // Called from browsing as well as from editing, so the note may have to be put in edit
            // here. That happens only when there is something to clear; a note without a property
            // keeps its state.
            PoeEmEdicao(n);
            id->Clear();
            desc->Clear();
        }
    }
    panel_propriedade->SetVisible(habilita);
    DBEdit32->SetEnabled(habilita);
    b_propriedade->SetEnabled(habilita);
    DBEdit32->SetReadOnly(!habilita);
}

void TF_Nota_Entrada_Detalhe_Novo::b_propriedadeClick(TObject*) {
    TDataSet* n = Nota();
    Foca(DBEdit32);
    const bool cliente = DBEdit1->DataField().toUpper() != QLatin1String("CODIGO_FORNECEDOR");
    const double parte = n->FieldByName(cliente ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_FORNECEDOR"))->AsFloat();
    Variant v;
    {
        // The same bind serves both searches because each names its parameter CODIGO. The code is
        // copied into the callback, so later changes to the note do not affect it.
        TBindsPesquisa5 binds([parte](TQuery& q) { q.ParamByName(QStringLiteral("CODIGO")).SetAsFloat(parte); });
        v = F_PesquisaGlobal5->Open(QString::fromUtf8(cliente ? kPesquisaPropriedadeCliente : kPesquisaPropriedadeFornecedor), 1, 1, 3,
                                    pgWordSearch, QStringLiteral("Endereço"));
    }
    if (VarIsNull(v)) return;
    PoeEmEdicao(n);
    n->FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))->SetValue(v);
    // Writing the field does not run the exit, so it is called here to fill in the description and
    // the UF of the chosen property.
    DBEdit32Exit(DBEdit32);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit32KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_propriedade->Enabled()) b_propriedade->Click();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit32Exit(TObject*) {
    TDataSet* n = Nota();
    if (!EmEdicao(n)) return;
    TField* id = n->FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"));
    // Emptying the property clears its description only; the UF stays as it was until the party is
    // looked up again.
    if (id->IsNull()) {
        n->FieldByName(QStringLiteral("DESC_PROPRIEDADE_RURAL"))->Clear();
        return;
    }
    TQuery q;
    Abre(q, kPropriedadeUF);
    q.ParamByName(QStringLiteral("id_propriedade_rural")).SetAsFloat(id->AsFloat());
    q.Open();
    // An unknown property leaves the description and UF unchanged, with no message.
    if (q.IsEmpty()) return;
    // The property's UF takes the place of the party's, as it does in the party exit, so both ways
    // into the field agree.
    n->FieldByName(QStringLiteral("UF_CLIENTE_FORNECEDOR"))->SetValue(q.FieldByName(QStringLiteral("uf"))->Value());
    n->FieldByName(QStringLiteral("DESC_PROPRIEDADE_RURAL"))->SetValue(q.FieldByName(QStringLiteral("descricao"))->Value());
}

// ---- company

void TF_Nota_Entrada_Detalhe_Novo::b_empresaClick(TObject*) {
    Foca(DBEdit5);
    TF_PesquisaGlobal* p = F_PesquisaGlobal;
    // The search form is shared with other searches, so its query is closed and its text, result
    // column and search mode are all set again before it is opened.
    p->Query->Close();
    p->Query->SQL().SetText(QString::fromUtf8(kPesquisaEmpresa));
    p->ResultField = 1;
    p->WordSearch = false;
    const Variant v = p->Open();
    if (VarIsNull(v)) return;
    PoeEmEdicao(Nota());
    Nota()->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(v);
    // Runs the typed-code exit, which checks the permission and loads the company's name, UF and
    // country.
    DBEdit5Exit(DBEdit5);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit5KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_empresa->Enabled()) b_empresa->Click();
}

// Validates the company and loads its data into the note. Since the access key check may give
// another result for another company, a key already present is checked again.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit5Exit(TObject*) {
    TDataSet* n = Nota();
    if (!EmEdicao(n)) return;
    TQuery q;
    Abre(q, kEmpresa);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(n->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
    q.Open();
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Empresa não permitida ou não cadastrada!"), mtError, TMsgDlgButtons() << mbOK);
        // The rejected code is cleared and the focus returned before Abort, which keeps the rest
        // of the exit from running without a valid company.
        n->FieldByName(QStringLiteral("codigo_empresa"))->Clear();
        Foca(DBEdit5);
        Abort();
    }
    n->FieldByName(QStringLiteral("razao_social_empresa"))->SetValue(q.FieldByName(QStringLiteral("RAZAO_SOCIAL"))->Value());
    n->FieldByName(QStringLiteral("uf_empresa"))->SetValue(q.FieldByName(QStringLiteral("UF"))->Value());
    n->FieldByName(QStringLiteral("codigo_pais"))->SetValue(q.FieldByName(QStringLiteral("CODIGO_PAIS"))->Value());
    AtualizaConsultaChaveAcesso();
    if (!Vazio(n->FieldByName(QStringLiteral("CHAVE_ACESSO_NFE")))) {
        // The remembered key and the error flag are reset first, so that the check called below
        // does not start from the result for the previous company.
        v_ChaveAcessoNfe.clear();
        ErroChaveAcessoSefaz = QStringLiteral("N");
        // The key edit's own exit checks the key again.
        if (DBEdit_ChaveAcessoNFe->OnExit) DBEdit_ChaveAcessoNFe->OnExit(DBEdit_ChaveAcessoNFe);
    }
}

// ---- document model, series and number edits

void TF_Nota_Entrada_Detalhe_Novo::DBEdtModeloDocumentoExit(TObject*) {
    TDataSet* n = Nota();
    auto campo = [n](const char* nome) { return n->FieldByName(QString::fromLatin1(nome)); };
    // Trimmed before use, so a model made only of blanks takes the empty branch.
    const QString modelo = Texto(campo("CODIGO_MODELO_DOCUMENTO")).trimmed();
    if (!modelo.isEmpty()) {
        // 1.1, 1.2
        TQuery q;
        Abre(q, kModelo);
        q.ParamByName(QStringLiteral("codigo")).SetAsString(modelo);
        q.Open();
        // The note goes into edit before the result is tested, because both outcomes write to it.
        PoeEmEdicao(n);
        if (q.IsEmpty()) {
            campo("DESCRICAO_MODELO_DOCUMENTO")->SetAsString(QString());
            campo("ID_MODELO_DOCUMENTO_EFD")->Clear();
            MessageDlg(QStringLiteral("Modelo do Documento inválido ou não cadastrado!"), mtWarning, TMsgDlgButtons() << mbOK);
            Foca(DBEdtModeloDocumento);
            // Stops before the tabs are touched and before the previous model is replaced, so the
            // next valid model is still compared with the last accepted one.
            Abort();
        }
        // 1.3
        campo("DESCRICAO_MODELO_DOCUMENTO")->SetValue(q.FieldByName(QStringLiteral("Descricao"))->Value());
        campo("ID_MODELO_DOCUMENTO_EFD")->SetValue(q.FieldByName(QStringLiteral("id_modelo_documento_efd"))->Value());
        habilitaDadosEnergia();
        // 1.4
        auto transporte = [](const QString& m) {
            return m == QLatin1String("57") || m == QLatin1String("63") || m == QLatin1String("67");
        };
        // The tabs are arranged only when the model changes. From 57 to 55 the transport tab is
        // hidden and the freight fields are cleared; from 55 to 57 it is shown and prepared;
        // leaving the edit with the same model changes nothing.
        if (modelo != v_codigo_modelo_documento_old) {
            // When NFeEstorno is 1 the transport tab is shown whatever the model, so this test
            // sends those notes to the branch below.
            if (!transporte(modelo) && NFeEstorno != 1) {
                tbsTransporte->SetTabVisible(false);
                // Freight data is dropped only when the previous model was one of the three
                // transport models; a change between two other models keeps it.
                if (transporte(v_codigo_modelo_documento_old)) {
                    campo("TIPO_FRETE")->Clear();
                    campo("CODIGO_MODALIDADE_TRANSPORTE")->Clear();
                    campo("DESCRICAO_MODALIDADE_TRANSP")->Clear();
                }
            } else if (!tbsTransporte->TabVisible()) {
                tbsTransporte->SetTabVisible(true);
                habilitaTransporte();
            }
            exibePageControlInferior();
        }
        // 1.5
        buscaTransportadoraFornecedor();
        // Stored last, because the comparison above needs the previous model.
        v_codigo_modelo_documento_old = modelo;
    } else {
        // 2
        PoeEmEdicao(n);
        campo("DESCRICAO_MODELO_DOCUMENTO")->Clear();
        campo("ID_MODELO_DOCUMENTO_EFD")->Clear();
    }
    // 3
    ExibeChaveAcesso();
    AtualizaConsultaChaveAcesso();
    // Tested after the two calls above have set up the access key controls. If the panel is on
    // screen, the key is checked again under the new model.
    if (PnConsultaChaveAcesso->Visible()) {
        v_ChaveAcessoNfe.clear();
        ErroChaveAcessoSefaz = QStringLiteral("N");
        if (DBEdit_ChaveAcessoNFe->OnExit) DBEdit_ChaveAcessoNFe->OnExit(DBEdit_ChaveAcessoNFe);
    }
    // Only model 55 may keep an error flag. This comes after the key check because that check may
    // have set the flag again.
    if (modelo != QLatin1String("55")) ErroChaveAcessoSefaz = QStringLiteral("N");
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit3Exit(TObject*) {
    // The model's series format is read from this query, so it is opened on demand. Without a row
    // or a format the series stays as typed.
    if (!Q_EspecieSerie->Active()) ReabreEspecieSerie();
    if (Q_EspecieSerie->IsEmpty() || Q_EspecieSerie->FieldByName(QStringLiteral("FORMATO_SERIE"))->IsNull()) return;
    const QString digitada = DBEdit3->Text().trimmed();
    if (digitada.isEmpty()) return;
    TQuery q;
    Abre(q, kSerieFormatada);
    q.ParamByName(QStringLiteral("SERIE")).SetAsString(digitada);
    q.ParamByName(QStringLiteral("CODIGO")).SetAsString(Nota()->FieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO"))->AsString());
    // A series that is not a number makes Open raise, so the handler ends before the note is put
    // in edit and the typed text stays.
    q.Open();
    if (q.IsEmpty()) return;
    const QString serie = q.FieldByName(QStringLiteral("SERIE"))->AsString();
    PoeEmEdicao(Nota());
    Nota()->FieldByName(QStringLiteral("SERIE"))->SetAsString(serie);
    // The edit is given the formatted text too, so it shows what the field now holds.
    DBEdit3->SetText(serie);
}

// Places the document and complement edits according to two settings. With the document shown, it
// stands at 240 and the complement at 316. Without it, the complement moves to 240 so that no gap
// is left.
void TF_Nota_Entrada_Detalhe_Novo::LayoutNumeroDocumento() {
    // Only the value 1 switches an edit on; anything else counts as off.
    const bool complemento = BuscaConfiguracao(QStringLiteral("VISUALIZA_NUMERO_COMPLEMENTO")).toInt() == 1;
    const bool documento = BuscaConfiguracao(QStringLiteral("DOCUMENTO_NOTA_ENTRADA")).toInt() == 1;
    auto* rotuloDocumento = dynamic_cast<TControl*>(FindComponent(QStringLiteral("lblDocumento")));
    auto* rotuloComplemento = dynamic_cast<TControl*>(FindComponent(QStringLiteral("lblComplemento")));
    DBEdit30->SetVisible(complemento);
    Label29->SetVisible(complemento);
    if (documento) {
        DBEdit25->SetVisible(true);
        // The "a" joins two numbers, so it appears only when both edits are visible.
        Label29->SetVisible(DBEdit30->Visible());
        DBEdit25->SetLeft(240);
        DBEdit30->SetLeft(316);
        DBEdit25->SetTabOrder(3);
        DBEdit30->SetTabOrder(4);
    } else {
        DBEdit25->SetVisible(false);
        Label29->SetVisible(false);
        DBEdit30->SetLeft(240);
        DBEdit25->SetLeft(316);
        // The tab order follows the positions on screen, with the left edit at 3 and the right one
        // at 4, so the two are always exchanged together.
        DBEdit30->SetTabOrder(3);
        DBEdit25->SetTabOrder(4);
    }
    // The captions above the two edits go with them.
    if (rotuloDocumento) {
        // Done last, because the captions copy the final position and visibility of their edits.
        rotuloDocumento->SetLeft(DBEdit25->Left());
        rotuloDocumento->SetVisible(DBEdit25->Visible());
    }
    if (rotuloComplemento) {
        rotuloComplemento->SetLeft(DBEdit30->Left());
        rotuloComplemento->SetVisible(DBEdit30->Visible());
    }
}

// ---- dates

namespace {

// With an occurrence report linked to a note the company prints, the date is
// kept; otherwise it may be typed.
void TravaDataComBoletim(TF_Nota_Entrada_Detalhe_Novo& d, TDataSet* nota, TDBDateEdit* data, const QString& aviso) {
    // Where occurrence reports are not in use, the edit's read-only state is left as it is.
    if (d.solicitarBoletimOcorrencia() != 1) return;
    if (d.TemBoletimOcorrencia() && nota->FieldByName(QStringLiteral("IMPRIME_NOTA"))->AsInteger() == 1) {
        MessageDlg(aviso, mtWarning, TMsgDlgButtons() << mbOK);
        data->SetReadOnly(true);
    } else {
        // The lock is worked out again each time the edit is entered, so it lifts once the report
        // is no longer linked.
        data->SetReadOnly(false);
    }
}

} // namespace

void TF_Nota_Entrada_Detalhe_Novo::DBDateEdit1Enter(TObject*) {
    TravaDataComBoletim(*this, Nota(), DBDateEdit1,
                        QStringLiteral("Não é possível alterar a \"Data de Entrada\", pois existe Boletim de Ocorrencia vinculado "
                                       "na Nota de Entrada "));
}

void TF_Nota_Entrada_Detalhe_Novo::dbDataEmissaoEnter(TObject*) {
    TravaDataComBoletim(*this, Nota(), dbDataEmissao,
                        QStringLiteral("Não é possível alterar a \"Data de Emissão\", pois existe Boletim de Ocorrencia vinculado "
                                       "na Nota de Entrada "));
}

// The answer of novaDevolucaoFinanceira is asked for again after the entry date is edited, so the
// group follows the new date.
void TF_Nota_Entrada_Detalhe_Novo::DBDateEdit1Exit(TObject*) { GRB_RegraFinanceira->SetVisible(novaDevolucaoFinanceira()); }

void TF_Nota_Entrada_Detalhe_Novo::DBDateEdit1PropertiesCloseUp(TObject*) {
    GRB_RegraFinanceira->SetVisible(novaDevolucaoFinanceira());
}

// ---- currency

void TF_Nota_Entrada_Detalhe_Novo::b_moedaClick(TObject*) {
    Foca(DBEdit31);
    TF_PesquisaGlobal* p = F_PesquisaGlobal;
    p->Query->Close();
    p->Query->SQL().SetText(QString::fromUtf8(kPesquisaIndice));
    // The code is the second column of the currency search. WordSearch is set as well, because the
    // form keeps its settings from the search before.
    p->ResultField = 2;
    p->WordSearch = false;
    const Variant v = p->Open();
    if (VarIsNull(v)) return;
    PoeEmEdicao(Nota());
    Nota()->FieldByName(QStringLiteral("codigo_indice"))->SetValue(v);
    DBEdit31Exit(DBEdit31);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit31Exit(TObject*) {
    TDataSet* n = Nota();
    if (!EmEdicao(n)) return;
    n->FieldByName(QStringLiteral("descricao_indice"))
        ->SetValue(BuscaValorCampo(QStringLiteral("kaldo_fin.indice"), QStringLiteral("descricao"), QStringLiteral("codigo_indice"),
                                   n->FieldByName(QStringLiteral("codigo_indice"))->Value()));
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit31KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_moeda->Enabled()) b_moeda->Click();
}

// ---- totals

void TF_Nota_Entrada_Detalhe_Novo::Valor_Total(TObject*) {
    // For these import notes the total is left as it stands. The callers need no test of their
    // own.
    if (v_nf_importacao_cat108) return;
    TDataSet* n = Nota();
    // Makes the method usable from DBEdit10Enter, which does not check the state first. Entering
    // that edit can therefore put a browsed note in edit.
    PoeEmEdicao(n);
    TField* total = n->FieldByName(QStringLiteral("VALOR_TOTAL"));
    try {
        auto v = [n](const char* nome) { return n->FieldByName(QString::fromLatin1(nome))->AsFloat(); };
        // Only the discounts are subtracted. Products 1000, discounts 50, freight 30, accessory
        // expenses 20, IPI 100, ICMS substitution 40 and no service give 1140.
        total->SetAsFloat(v("TOTAL_PRODUTOS") - v("DESCONTOS") + v("FRETE") + v("DESPESAS_ACESSORIAS") + v("VALOR_IPI") +
                          v("SUBSTITUICAO_ICMS") + v("VALOR_SERVICO"));
    } catch (const Exception&) {
        // A value that cannot be read gives a total of 0, so the total of earlier values is not
        // left in place.
        total->SetAsFloat(0);
    }
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit7Enter(TObject*) {
    TDataSet* n = Nota();
    TField* produtos = n->FieldByName(QStringLiteral("TOTAL_PRODUTOS"));
    // Saved before the field is set to 0 below, because RecalculaImpostoItens compares against it
    // and restores it when the user refuses the recalculation.
    old_total_produtos = produtos->AsFloat();
    if (solicitarBoletimOcorrencia() != 1) return;
    if (TemBoletimOcorrencia()) {
        MessageDlg(QStringLiteral("Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado na Nota "
                                  "de Entrada "),
                   mtWarning, TMsgDlgButtons() << mbOK);
        // Leaves before the value is changed, so a note with a linked report keeps its products
        // total.
        Abort();
    }
    // Typed again while no report is linked.
    PoeEmEdicao(n);
    produtos->SetAsFloat(0);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit7Exit(TObject*) {
    TDataSet* n = Nota();
    if (!EmEdicao(n)) return;
    const double produtos = n->FieldByName(QStringLiteral("TOTAL_PRODUTOS"))->AsFloat();
    // With products at zero the note's total is not added up again and keeps its last value. The
    // exits of the discounts and the accessory expenses follow the same rule.
    if (produtos > 0) Valor_Total();
    // The new value has to be stored before RecalculaImpostoItens, which works on the old and new
    // members and not on the fields.
    new_total_produtos = produtos;
    RecalculaImpostoItens();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit9Enter(TObject*) {
    // Starting value for the comparison in RecalculaImpostoItens, taken before the user can change
    // the field.
    old_despesas_acessorias = Nota()->FieldByName(QStringLiteral("DESPESAS_ACESSORIAS"))->AsFloat();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit9Exit(TObject*) {
    TDataSet* n = Nota();
    if (!EmEdicao(n)) return;
    new_despesas_acessorias = n->FieldByName(QStringLiteral("DESPESAS_ACESSORIAS"))->AsFloat();
    if (n->FieldByName(QStringLiteral("TOTAL_PRODUTOS"))->AsFloat() > 0) Valor_Total();
    RecalculaImpostoItens();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit8Exit(TObject*) {
    TDataSet* n = Nota();
    if (!EmEdicao(n)) return;
    new_descontos = n->FieldByName(QStringLiteral("DESCONTOS"))->AsFloat();
    // A discount of the note excludes discounts of the items.
    if (F_Nota_Entrada_Detalhe_Item_Novo) {
        F_Nota_Entrada_Detalhe_Item_Novo->DBEdit12->SetEnabled(new_descontos <= 0);
        F_Nota_Entrada_Detalhe_Item_Novo->DBEdit17->SetEnabled(new_descontos <= 0);
    }
    if (n->FieldByName(QStringLiteral("TOTAL_PRODUTOS"))->AsFloat() > 0) Valor_Total();
    RecalculaImpostoItens();
}

// This exit and those of DBEdit27, DBEdit26 and DBEdit29 only add up the total again. They do not
// call RecalculaImpostoItens, which compares nothing but products, discounts and accessory
// expenses.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit6Exit(TObject*) {
    if (EmEdicao(Nota())) Valor_Total();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit27Exit(TObject*) {
    if (EmEdicao(Nota())) Valor_Total();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit26Exit(TObject*) {
    if (EmEdicao(Nota())) Valor_Total();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit29Exit(TObject*) {
    if (EmEdicao(Nota())) Valor_Total();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit10Enter(TObject*) { Valor_Total(); }

// Replaces the header's ICMS substitution, freight and import tax with the sums over the stored
// items and saves the header at once. Values typed in those fields are overwritten, and a note
// without items gets 0 in each.
void TF_Nota_Entrada_Detalhe_Novo::AtualizaValorNota() {
    TDataSet* n = Nota();
    TQuery q;
    Abre(q, kSomaItens);
    q.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(ChaveNota());
    q.Open();
    PoeEmEdicao(n);
    n->FieldByName(QStringLiteral("SUBSTITUICAO_ICMS"))->SetValue(q.FieldByName(QStringLiteral("valor_total_icms_st"))->Value());
    n->FieldByName(QStringLiteral("FRETE"))->SetValue(q.FieldByName(QStringLiteral("valor_frete"))->Value());
    n->FieldByName(QStringLiteral("VALOR_IMPOSTO_IMPORTACAO"))->SetValue(q.FieldByName(QStringLiteral("valor_imposto_importacao"))->Value());
    GravaCabecalho();
}

// The checks before the sharing; the sharing itself is RecalculaRateioItens.
void TF_Nota_Entrada_Detalhe_Novo::RecalculaImpostoItens() {
    // Works on the old and new members filled by the enter and exit handlers, so those must be up
    // to date before the call. It either shares the values out again, does nothing, or puts the
    // old values back.
    TDataSet* n = Nota();
    // 1
    if (new_despesas_acessorias > 0 && new_total_produtos == 0 && n->FieldByName(QStringLiteral("VALOR_SERVICO"))->AsFloat() == 0) {
        MessageDlg(QStringLiteral("Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!"), mtError,
                   TMsgDlgButtons() << mbOK);
        Foca(DBEdit7);
        // Stops before anything is shared among the items, since accessory expenses with neither
        // products nor services have no base to be spread over.
        Abort();
    }
    // 2
    if (new_total_produtos == old_total_produtos && new_descontos == old_descontos &&
        new_despesas_acessorias == old_despesas_acessorias)
        return;
    // Without a discount or accessory expense, before or after, there is nothing to share:
    // products going from 1000 to 1200 end here. A discount going from 50 to 0 goes on, because
    // the items must lose their part of it.
    if (!(new_descontos > 0) && !(old_descontos > 0) && !(new_despesas_acessorias > 0) && !(old_despesas_acessorias > 0)) return;
    // 3
    TQuery q;
    Abre(q, kTributacaoManual);
    q.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(ChaveNota());
    q.Open();
    // No item carries the flag, which includes a note without items, so there is nothing to
    // recalculate.
    if (q.FieldByName(QStringLiteral("QUANTIDADE"))->AsInteger() == 0) return;
    // No item was changed by hand, so the recalculation loses nothing and runs without a question.
    if (q.FieldByName(QStringLiteral("MAXIMO"))->AsInteger() != 1) {
        RecalculaRateioItens();
        return;
    }
    if (MessageDlg(QStringLiteral("Existem tributações que foram alteradas manualmente, devido a essa alteração as tributações serão "
                                  "reprocessadas e as alterações manuais serão perdidas, deseja continuar?"),
                   mtWarning, TMsgDlgButtons() << mbYes << mbNo) == mrYes) {
        RecalculaRateioItens();
        return;
    }
    // The user keeps the manual taxation, so the three values that caused the recalculation go
    // back to what they were.
    PoeEmEdicao(n);
    n->FieldByName(QStringLiteral("TOTAL_PRODUTOS"))->SetAsFloat(old_total_produtos);
    n->FieldByName(QStringLiteral("Descontos"))->SetAsFloat(old_descontos);
    n->FieldByName(QStringLiteral("DESPESAS_ACESSORIAS"))->SetAsFloat(old_despesas_acessorias);
    // The new values are made equal to the old ones, so the next exit finds no difference and does
    // not ask again.
    new_total_produtos = old_total_produtos;
    new_descontos = old_descontos;
    new_despesas_acessorias = old_despesas_acessorias;
}

} // namespace kaldo
