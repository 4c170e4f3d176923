// The item editor's material: the code checked and its data copied into the
// item (names of the note's occurrence report, unit, NCM, box format, IVA
// parameters, purchase unit, warehouse, cost discount, batches and direct
// application), the material search, and the supplier's own code.
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// Only whether a row comes back matters; the selected value is not read.
constexpr const char* kExiste = "SELECT 1 FROM KALDO_MAT.MATERIAL WHERE CODIGO_MATERIAL = :P_CODIGO_MATERIAL";

// The supplier decides when its code is not 0, otherwise the customer. Supplier 7 with customer 42
// finds supplier 7's entity; supplier 0 with customer 42 finds customer 42's.
constexpr const char* kEntidade = R"(SELECT /*PRG #1757*/ E.ID_ENTIDADE
  FROM KALDO_VEN.ENTIDADE E
  LEFT JOIN KALDO_MAT.FORNECEDOR F ON F.ID_ENTIDADE = E.ID_ENTIDADE
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE (CAST(:CODIGO_FORNECEDOR AS numeric) <> 0 AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)
    OR (CAST(:CODIGO_FORNECEDOR AS numeric) = 0 AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE)
 LIMIT 1)";

// The material and, for a note with an occurrence report, the descriptions
// of the report's product of this material (the export one only for an
// order item shipped in a container).
constexpr const char* kMaterial = R"(SELECT /*PRG #1757*/ M.NOME, M.CODIGO_UNIDADE_MEDIDA, M.DESTACA_IPI_BASE_CALCULO_ICMS,
       M.ID_CLASSIFICACAO_FISCAL, KALDO.SO_NUMERO(CF.CODIGO_NCM) NCM, CF.CODIGO_NCM,
       CASE WHEN EXISTS (SELECT 1 FROM KALDO_VEN.PRODUTO P JOIN KALDO_VEN.COMPOSICAO CO ON CO.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
                          WHERE P.CODIGO_MATERIAL = M.CODIGO_MATERIAL) THEN 1 ELSE 0 END POSSUI_COMPOSICAO,
       (SELECT P.DESCRICAO_EXPORTACAO FROM KALDO_VEN.BOLETIM_OCORRENCIA_DEV B
          JOIN KALDO_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI ON BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
          JOIN KALDO_VEN.CONTAINER_PRODUTO CP ON CP.SEQUENCIAL_ITEM_PEDIDO = BI.SEQUENCIAL_ITEM_PEDIDO
          JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO
         WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND P.CODIGO_MATERIAL = M.CODIGO_MATERIAL
         ORDER BY BI.ID_BOLETIM_OCORRENCIA_DEV_ITEM LIMIT 1) DESC_EXPORTACAO,
       (SELECT P.DESCRICAO_FATURAMENTO FROM KALDO_VEN.BOLETIM_OCORRENCIA_DEV B
          JOIN KALDO_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI ON BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
          JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO
         WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND P.CODIGO_MATERIAL = M.CODIGO_MATERIAL
         ORDER BY BI.ID_BOLETIM_OCORRENCIA_DEV_ITEM LIMIT 1) DESCRICAO_FATURAMENTO
  FROM KALDO_MAT.MATERIAL M
  LEFT JOIN KALDO_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL)";

// One null among the five parameters is enough to return no row, so the caller either gets a
// complete set or treats the material as having none.
constexpr const char* kIva = R"(SELECT /*PRG #1757*/ IVA_CODIGO_CFOP, IVA_RUBRO, IVA_INCISO, IVA_CAIXA, IVA_ALIQUOTA
  FROM KALDO_MAT.MATERIAL
 WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL AND IVA_CODIGO_CFOP IS NOT NULL AND IVA_RUBRO IS NOT NULL
   AND IVA_INCISO IS NOT NULL AND IVA_CAIXA IS NOT NULL AND IVA_ALIQUOTA IS NOT NULL)";

// The choice of unit is left to a database function that takes both the note and the material.
// Both callers treat an error from it as no answer.
constexpr const char* kUnidadeCompra =
    "SELECT /*PRG #1757*/ KALDO_MAT.F_UNIDADE_COMPRA(:SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL) UNIDADE";

// The material's own warehouse when it is one of the note's company.
constexpr const char* kAlmoxarifadoMaterial = R"(SELECT /*PRG #1757*/ COALESCE(M.CODIGO_ALMOXARIFADO, -1) CODIGO_ALMOXARIFADO
  FROM KALDO_MAT.MATERIAL M
  JOIN KALDO_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// Else the lowest active stock row in a warehouse of the company (or of no
// company), else the material's own warehouse.
constexpr const char* kAlmoxarifadoEstoque = R"(SELECT /*PRG #1757*/ COALESCE(
         (SELECT MIN(E.CODIGO_ALMOXARIFADO) FROM KALDO_MAT.ESTOQUE E
            JOIN KALDO_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO
           WHERE E.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND E.ATIVO = '1'
             AND COALESCE(A.CODIGO_EMPRESA, :CODIGO_EMPRESA) = :CODIGO_EMPRESA),
         M.CODIGO_ALMOXARIFADO) CODIGO_ALMOXARIFADO
  FROM KALDO_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL)";

// The inner joins give no row when the material has no product in its own unit or the company has
// no parameter row; the item's discount then stays as it was.
constexpr const char* kDescontoCusto = R"(SELECT /*PRG #1757*/ COALESCE(P.SUBSTITUICAO_PIS_COFINS, 0) SUBSTITUICAO_PIS_COFINS,
       PM.DESCONTO_AUTOMATICO_CUSTO, PM.PERCENTUAL_DESCONTO_CUSTO
  FROM KALDO_MAT.MATERIAL M
  JOIN KALDO_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND P.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA
  JOIN KALDO_MAT.PARAMETRO_MATERIAIS PM ON PM.CODIGO_EMPRESA = :CODIGO_EMPRESA
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
 LIMIT 1)";

constexpr const char* kLoteAplicacao = R"(SELECT /*PRG #1757*/ UTILIZA_LOTE_VALIDADE, TIPO_MATERIAL, APLICACAO_DIRETA
  FROM KALDO_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL)";

// If the supplier uses one code for several materials, the lowest material code is taken, so the
// answer is the same each time.
constexpr const char* kFornecedorCodigo = R"(SELECT /*PRG #1757*/ M.NOME, M.CODIGO_MATERIAL, M.CODIGO_UNIDADE_MEDIDA
  FROM KALDO_MAT.MATERIAL M
  JOIN KALDO_MAT.MATERIAL_FORNECEDOR MF ON MF.CODIGO_MATERIAL = M.CODIGO_MATERIAL
 WHERE MF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND MF.CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR
 ORDER BY M.CODIGO_MATERIAL LIMIT 1)";

// The condition that is always true lets kComBoletim, which starts with AND, be appended directly.
constexpr const char* kPesquisaMaterial = R"(SELECT /*PRG #1757*/ M.NOME "Nome", M.CODIGO_MATERIAL "Código", P.CODIGO_PRODUTO "Código Produto",
       CASE M.SITUACAO WHEN 'D' THEN 'Desbloqueado' WHEN 'B' THEN 'Bloqueado' END "Situação"
  FROM KALDO_MAT.MATERIAL M
  LEFT JOIN KALDO_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL
 WHERE 1 = 1)";

// A material tied to no supplier has a null supplier code, which COALESCE turns into the one asked
// for. For supplier 7 the list holds materials of supplier 7 and those without a supplier, but not
// one tied to supplier 9 alone.
constexpr const char* kPesquisaMaterialFornecedor = R"(SELECT /*PRG #1757*/ M.NOME "Nome", M.CODIGO_MATERIAL "Código",
       MF.CODIGO_MATERIAL_FORNECEDOR "Código Fornecedor", P.CODIGO_PRODUTO "Código Produto",
       CASE M.SITUACAO WHEN 'D' THEN 'Desbloqueado' WHEN 'B' THEN 'Bloqueado' END "Situação"
  FROM KALDO_MAT.MATERIAL M
  LEFT JOIN KALDO_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL
  LEFT JOIN KALDO_MAT.MATERIAL_FORNECEDOR MF ON MF.CODIGO_MATERIAL = M.CODIGO_MATERIAL
 WHERE COALESCE(MF.CODIGO_FORNECEDOR, :CODIGO_FORNECEDOR) = :CODIGO_FORNECEDOR)";

// Goes at the end of either search and relies on both naming the material table M. It accepts a
// material found in any occurrence report, not just this note's.
constexpr const char* kComBoletim = R"(
   AND EXISTS (SELECT 1 FROM KALDO_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI
                 JOIN KALDO_VEN.PRODUTO PB ON PB.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO
                WHERE PB.CODIGO_MATERIAL = M.CODIGO_MATERIAL))";

// Parameters have to be bound after this call, since they come from the SQL text set here.
void Prepara(TQuery& q, const char* texto) {
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(texto));
}

// Gives 0 for a null dataset, which covers a missing header, and for a field the dataset lacks.
double Num(TDataSet* ds, const char* campo) {
    TField* f = ds ? ds->FindField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->AsFloat() : 0;
}

// Writes the value into the item's field when the item has that field.
void Poe(TDataSet* ds, const char* campo, const Variant& v) {
    if (TField* f = ds->FindField(QString::fromLatin1(campo))) f->SetValue(v);
}

// A control can pass CanFocus and still raise when focused. Focus is only a convenience here, so
// the error is dropped and the caller's work goes on.
void FocaSemErro(TWinControl* c) {
    if (!c || !c->CanFocus()) return;
    try {
        c->SetFocus();
    } catch (const EInvalidOperation&) {
    }
}

// Focus is moved before Abort because nothing after the raise runs. Callers carry on below the
// call as if the refused case could not occur, so this must keep on not returning.
[[noreturn]] void Recusa(const QString& texto, TWinControl* foco) {
    MessageDlg(texto, mtError, TMsgDlgButtons() << mbOK);
    FocaSemErro(foco);
    Abort();
}

// One form serves every search and stays alive after it, so whatever a caller changes on it must
// be put back.
TF_PesquisaGlobal2* PesquisaMaterial() {
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = CreateForm<TF_PesquisaGlobal2>(Application);
    return F_PesquisaGlobal2;
}

} // namespace

// The query is closed so that it runs again with the new material. It has to be called after
// CODIGO_MATERIAL is set on the item, as it reads the code from there.
void TF_Nota_Entrada_Detalhe_Item_Novo::AbreUnidades() {
    Q_Unidade->Close();
    Q_Unidade->ParamByName(QStringLiteral("material")).SetAsFloat(Num(MainTable, "CODIGO_MATERIAL"));
    Q_Unidade->Open();
}

// A material not found, or one with no situation, gives an empty string, so a comparison with a
// situation letter is simply false.
QString TF_Nota_Entrada_Detalhe_Item_Novo::buscaSituacaoMaterial(double codigoMaterial) {
    const Variant v = BuscaValorCampo(QStringLiteral("KALDO_MAT.MATERIAL"), QStringLiteral("SITUACAO"), QStringLiteral("CODIGO_MATERIAL"),
                                      Variant(codigoMaterial));
    return VarIsNull(v) ? QString() : v.toString();
}

// Going through Click runs the button's own handler, and the Enabled test keeps the key from
// opening a search the button would refuse.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit1KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == 114 && b_fornecedor->Enabled()) b_fornecedor->Click();
}

// Builds the search for the note's supplier or for all materials, shows it with blocked ones in
// red, and passes the chosen code through DBEdit1Exit as if it had been typed.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_fornecedorClick(TObject*) {
    FocaSemErro(DBEdit1);
    const double fornecedor = Num(Cabecalho, "CODIGO_FORNECEDOR");
    const QString textoFornecedor = Cabecalho ? Cabecalho->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsString() : QString();
    const Variant usa = BuscaConfiguracao(QStringLiteral("utiliza_material_fornecedor"));
    // The supplier's list needs both the setting at 1 and a supplier code on the note. A note
    // without one falls back to the full list even with the setting on.
    const bool porFornecedor = !VarIsNull(usa) && usa.toInt() == 1 && !textoFornecedor.trimmed().isEmpty();
    QString sql = QString::fromUtf8(porFornecedor ? kPesquisaMaterialFornecedor : kPesquisaMaterial);
    // The field is looked for with FindField first because FieldByName raises when the category
    // query doesn't have it.
    if (Q_Categoria->Active() && !Q_Categoria->IsEmpty() && Q_Categoria->FindField(QStringLiteral("solicitar_boletim_ocorrencia")) &&
        Q_Categoria->FieldByName(QStringLiteral("solicitar_boletim_ocorrencia"))->AsInteger() == 1)
        sql += QString::fromUtf8(kComBoletim);
    TF_PesquisaGlobal2* p = PesquisaMaterial();
    // Blocked materials in red while this search is open.
    TDBGrid* grade = p->DBGrid1;
    // The form is shared, so its own drawing handler is kept here and Restaura puts it back.
    const auto anterior = grade->OnDrawColumnCell;
    grade->OnDrawColumnCell = [grade](TObject*, const TRect& rect, int dataCol, TColumn* column, TGridDrawState state) {
        TDataSet* ds = grade->DataSet();
        TField* situacao = ds ? ds->FindField(QStringLiteral("Situação")) : nullptr;
        // The selected cell is tested first: on a focused grid a blocked material shows white on
        // the highlight, and red on the rows around it.
        if (state.Contains(gdSelected) && grade->Focused())
            grade->Canvas()->Font()->SetColor(clWhite);
        else if (situacao && situacao->AsString() == QLatin1String("Bloqueado"))
            grade->Canvas()->Font()->SetColor(clRed);
        // The colour only takes effect because the cell is drawn after it is set.
        grade->DefaultDrawColumnCell(rect, dataCol, column, state);
    };
    // The destructor runs on every way out, including the early returns below and an exception
    // from the search. Without it, later searches on this form would keep the red rule.
    struct Restaura {
        TDBGrid* g;
        TDrawColumnCellEvent e;
        ~Restaura() { g->OnDrawColumnCell = e; }
    } restaura{grade, anterior};
    Variant v;
    {
        // The binder lives just for this block, around the search. The parameter is bound under
        // the same condition that chose the SQL, as the full list has no CODIGO_FORNECEDOR.
        TBindsPesquisa2 binds([porFornecedor, fornecedor](TQuery& q) {
            if (porFornecedor) q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(fornecedor);
        });
        // The value returned is written to CODIGO_MATERIAL below. The code is the second column in
        // both lists, and that position should be kept if columns are added.
        v = p->Open(sql, 2, 1, 1, pgWordSearch);
    }
    // A cancelled search leaves the item untouched.
    if (VarIsNull(v)) return;
    TField* codigo = MainTable->FieldByName(QStringLiteral("CODIGO_MATERIAL"));
    // Leaves before the item is put into edit, since a read-only field would refuse the value.
    if (codigo->ReadOnly()) return;
    if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) MainTable->Edit();
    codigo->SetValue(v);
    // Setting the field in code doesn't fire the edit's exit event, so it is called by hand;
    // otherwise the item would get the code without its name, unit, warehouse and tax data.
    DBEdit1Exit(DBEdit1);
}

// Turns the supplier's own code into a material and fills in its name, units and warehouse. It
// does its own shorter set of steps and does not call DBEdit1Exit.
void TF_Nota_Entrada_Detalhe_Item_Novo::Edit1Exit(TObject*) {
    const QString texto = Edit1->Text();
    if (texto.isEmpty()) return;
    TDataSet* i = MainTable;
    // The item must be in edit before any of the steps below writes to it.
    if (i->State() != dsEdit && i->State() != dsInsert) i->Edit();
    // 1-2
    {
        TQuery q;
        Prepara(q, kFornecedorCodigo);
        q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(Num(Cabecalho, "CODIGO_FORNECEDOR"));
        q.ParamByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).SetAsString(texto);
        q.Open();
        // An unknown code is told, and the unit and warehouse steps still run.
        if (q.IsEmpty()) {
            MessageDlg(QStringLiteral("Código Material Fornecedor não Cadastrado !"), mtError, TMsgDlgButtons() << mbOK);
            FocaSemErro(DBEdit1);
        } else {
            // With a read-only material code the name is left alone too, so the two keep matching;
            // the supplier's code is still recorded.
            if (!i->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->ReadOnly()) {
                Poe(i, "NOME_MATERIAL", q.FieldByName(QStringLiteral("NOME"))->Value());
                i->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->SetValue(q.FieldByName(QStringLiteral("CODIGO_MATERIAL"))->Value());
            }
            Poe(i, "CODIGO_MATERIAL_FORNECEDOR", Variant(texto));
            FocaSemErro(DBEdit19->Visible() ? DBEdit19 : DBEdit13);
        }
    }
    // 3: the unit, ignoring a failed look-up.
    try {
        // The material is read back from the item, so after an unknown code the unit look-up works
        // with whatever material the item already had.
        const Variant material = i->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->Value();
        const Variant unidade =
            BuscaValorCampo(QStringLiteral("KALDO_MAT.MATERIAL"), QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("CODIGO_MATERIAL"), material);
        Poe(i, "UNIDADE_ENTRADA", unidade);
        Poe(i, "DESC_UNIDADE_ENTRADA",
            BuscaValorCampo(QStringLiteral("KALDO_MAT.UNIDADE_MEDIDA"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                            unidade));
        // For an unknown supplier code this is where the text is stored, as the branch above
        // writes it only when a material was found. An exception in the look-ups skips it.
        Poe(i, "CODIGO_MATERIAL_FORNECEDOR", Variant(texto));
    } catch (const Exception&) {
    }
    // 4
    try {
        TQuery q;
        Prepara(q, kUnidadeCompra);
        q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(Num(Cabecalho, "SEQUENCIAL_NOTA_ENTRADA"));
        q.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(Num(i, "CODIGO_MATERIAL"));
        q.Open();
        // A unit already on the item is kept; the suggested one fills a blank only.
        if (i->FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))->IsNull())
            i->FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))->SetValue(q.FieldByName(QStringLiteral("UNIDADE"))->Value());
    } catch (const Exception&) {
    }
    AbreUnidades();
    // 5: the material's own warehouse, without the warehouse check.
    if (i->State() == dsInsert && Num(i, "CODIGO_MATERIAL") != 0) {
        // Done on insert alone, so going back over the code of a stored item doesn't move it to
        // another warehouse.
        TQuery q;
        Prepara(q, "SELECT /*PRG #1757*/ CODIGO_ALMOXARIFADO FROM KALDO_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL");
        q.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(Num(i, "CODIGO_MATERIAL"));
        q.Open();
        if (q.IsEmpty()) Recusa(QStringLiteral("Este material não possui almoxarifado !"), nullptr);
        i->FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO"))->SetValue(q.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO"))->Value());
    }
}

// Checks the material and copies its data into the item in numbered steps. Steps 2 to 9 need a
// material code and a changed record; the tax rules and the screen updates from step 10 on run at
// each exit. The order matters, as later steps read fields that earlier ones fill.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit1Exit(TObject*) {
    TDataSet* i = MainTable;
    if (!i || !i->Active()) return;
    // Raises when the item lacks the field, unlike Poe, which skips it. It is used for fields the
    // item must have.
    auto f = [i](const char* c) { return i->FieldByName(QString::fromLatin1(c)); };
    const double nota = Num(Cabecalho, "SEQUENCIAL_NOTA_ENTRADA");
    const double empresa = Num(Cabecalho, "CODIGO_EMPRESA");
    // 1
    if (!f("CODIGO_MATERIAL")->AsString().trimmed().isEmpty() && RegistroAlterado(i)) {
        const double material = f("CODIGO_MATERIAL")->AsFloat();
        // 2
        {
            // An unregistered code is refused before anything is copied, so the item doesn't end
            // up with data from no material.
            TQuery q;
            Prepara(q, kExiste);
            q.ParamByName(QStringLiteral("P_CODIGO_MATERIAL")).SetAsFloat(material);
            q.Open();
            if (q.IsEmpty()) Recusa(QStringLiteral("Código Informado não é um material cadastrado!"), DBEdit1);
        }
        // A blocked material is only announced; the remaining steps still run and it can be
        // entered.
        if (buscaSituacaoMaterial(material) == QLatin1String("B"))
            MessageDlg(QStringLiteral("Código informado pertence a um material Bloqueado, verifique!"), mtInformation,
                       TMsgDlgButtons() << mbOK);
        // 3
        {
            TQuery q;
            Prepara(q, kEntidade);
            q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(Num(Cabecalho, "CODIGO_FORNECEDOR"));
            q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(Num(Cabecalho, "CODIGO_CLIENTE"));
            q.Open();
            // With no matching entity this becomes 0, so the value of a previous material's exit
            // is not carried over.
            vIdEntidadeParte = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("ID_ENTIDADE"))->AsFloat();
        }
        // Moving through the field alone must not open an edit, so this waits until the code has
        // passed the existence check.
        if (i->State() != dsEdit && i->State() != dsInsert) i->Edit();
        // 4
        {
            TQuery q;
            Prepara(q, kMaterial);
            q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
            q.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(material);
            q.Open();
            if (!q.IsEmpty()) {
                auto m = [&q](const char* c) { return q.FieldByName(QString::fromLatin1(c)); };
                TQuery* bo = Contexto.Q_BO;
                // The report query may be null, closed, empty or without the field, and each is
                // tested in turn before the id is read. An id of 0 or null counts as no report.
                const bool comBoletim = bo && bo->Active() && !bo->IsEmpty() && bo->FindField(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")) &&
                                        bo->FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))->AsFloat() > 0;
                // With a report, the export description wins, then the invoicing one, then the
                // material's name. An item not shipped in a container has no export text and takes
                // the invoicing one; without a report the plain name is used even if both texts
                // exist.
                if (comBoletim && !m("DESC_EXPORTACAO")->AsString().isEmpty())
                    Poe(i, "NOME_MATERIAL", m("DESC_EXPORTACAO")->Value());
                else if (comBoletim && !m("DESCRICAO_FATURAMENTO")->AsString().isEmpty())
                    Poe(i, "NOME_MATERIAL", m("DESCRICAO_FATURAMENTO")->Value());
                else
                    Poe(i, "NOME_MATERIAL", m("NOME")->Value());
                Poe(i, "UNIDADE_ENTRADA", m("CODIGO_UNIDADE_MEDIDA")->Value());
                Poe(i, "DESC_UNIDADE_ENTRADA",
                    BuscaValorCampo(QStringLiteral("KALDO_MAT.UNIDADE_MEDIDA"), QStringLiteral("DESCRICAO"),
                                    QStringLiteral("CODIGO_UNIDADE_MEDIDA"), m("CODIGO_UNIDADE_MEDIDA")->Value()));
                // The query's column names are the item's field names, so one loop copies them
                // all. A field the item lacks is skipped, but each name must be in kMaterial.
                for (const char* c : {"DESTACA_IPI_BASE_CALCULO_ICMS", "CODIGO_NCM", "NCM", "POSSUI_COMPOSICAO", "ID_CLASSIFICACAO_FISCAL"})
                    Poe(i, c, m(c)->Value());
                // Changes the display only: a quantity of 2.5 shows two decimals for a material
                // with a composition and none for other materials, while the stored value is the
                // same.
                if (auto* caixa = dynamic_cast<TNumericField*>(i->FindField(QStringLiteral("QUANTIDADE_CAIXA"))))
                    caixa->SetDisplayFormat(m("POSSUI_COMPOSICAO")->AsInteger() != 0 ? QStringLiteral(",0.00") : QStringLiteral(",0"));
            }
        }
        // 5
        if (PaisEmpresa() == 5860) {
            TQuery q;
            Prepara(q, kIva);
            q.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(material);
            q.Open();
            if (!q.IsEmpty()) {
                // The three tax values go into the same item fields used for the operation code,
                // tax situation and ICMS elsewhere, so there is no separate IVA rate field.
                f("CODIGO_NATUREZA_OPERACAO")->SetValue(q.FieldByName(QStringLiteral("IVA_CODIGO_CFOP"))->Value());
                f("CODIGO_SITUACAO_TRIBUTARIA")->SetValue(q.FieldByName(QStringLiteral("IVA_RUBRO"))->Value());
                Poe(i, "IVA_INCISO", q.FieldByName(QStringLiteral("IVA_INCISO"))->Value());
                Poe(i, "IVA_CAIXA", q.FieldByName(QStringLiteral("IVA_CAIXA"))->Value());
                f("ICMS")->SetValue(q.FieldByName(QStringLiteral("IVA_ALIQUOTA"))->Value());
                // The fields were set in code, so the exit handlers of their edits are called by
                // hand. This comes before the controls are disabled below, after which the user
                // can't alter the material's values.
                DBEdit18Exit(DBEdit18);
                DBEditRubroExit(DBEditRubro);
                for (TControl* c : std::initializer_list<TControl*>{DBEdit18, b_cfop, DBEditRubro, B_Rubro, DBEditInciso, DBEditCasilla,
                                                                    DBEditBaseIVA, DBEditAliquotaIVA, DBEditImpostoIVA})
                    c->SetEnabled(false);
            } else {
                // Missing parameters bring a message but no Abort, so the unit, warehouse and
                // discount steps still follow.
                MessageDlg(QStringLiteral("ATENÇÃO! \rO Produto informado ") + f("CODIGO_MATERIAL")->AsString() + QStringLiteral(" - ") +
                               f("NOME_MATERIAL")->AsString() +
                               QStringLiteral("\r não possui Parametros IVA cadastrado para o mesmo! Por favor, verifique!"),
                           mtError, TMsgDlgButtons() << mbOK);
                FocaSemErro(DBEdit1);
            }
        }
        // 6: the purchase unit, ignoring a failed look-up.
        try {
            // The function may fail or return nothing, and a unit already on the item wins over
            // its answer. This is the same rule as in Edit1Exit.
            TQuery q;
            Prepara(q, kUnidadeCompra);
            q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
            q.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(material);
            q.Open();
            if (f("CODIGO_UNIDADE_MEDIDA")->IsNull()) f("CODIGO_UNIDADE_MEDIDA")->SetValue(q.FieldByName(QStringLiteral("UNIDADE"))->Value());
        } catch (const Exception&) {
        }
        // 7
        AbreUnidades();
        // 8
        if (i->State() == dsInsert && material != 0) {
            // The warehouse is suggested on insert alone; changing the material of a stored item
            // keeps its warehouse.
            TQuery q;
            Prepara(q, kAlmoxarifadoMaterial);
            q.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(material);
            q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
            q.Open();
            if (!q.IsEmpty() && q.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO"))->AsFloat() != -1) {
                f("CODIGO_ALMOXARIFADO")->SetValue(q.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO"))->Value());
                // The warehouse's exit handler is called by hand because the field was filled in
                // code.
                DBEdit11Exit(DBEdit11);
            } else {
                // Reached when the material's own warehouse isn't one of the note's company. With
                // active stock in warehouses 3, 5 and 8, where 3 belongs to another company, the
                // lowest allowed is 5. Without any such stock the material's own warehouse is used
                // after all.
                TQuery e;
                Prepara(e, kAlmoxarifadoEstoque);
                e.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(material);
                e.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
                e.Open();
                // No row or a null warehouse ends the whole exit here, so the discount, batch and
                // tax steps don't run and the focus goes back to the material code.
                if (e.IsEmpty() || e.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO"))->IsNull())
                    Recusa(QStringLiteral("Este material não possui almoxarifado !"), DBEdit1);
                f("CODIGO_ALMOXARIFADO")->SetValue(e.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO"))->Value());
                DBEdit11Exit(DBEdit11);
            }
        }
        // 9
        if (i->State() == dsInsert) {
            // The automatic discount is a starting value for new items; an edited item keeps the
            // percentage it has.
            TQuery q;
            Prepara(q, kDescontoCusto);
            q.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(material);
            q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
            q.Open();
            // A product under PIS/COFINS substitution gets 0 and any other gets the company's
            // percentage. With 9.25 set as the percentage, the first kind gets 0 and the second
            // 9.25. With the automatic discount off, the field is not touched.
            if (!q.IsEmpty() && q.FieldByName(QStringLiteral("DESCONTO_AUTOMATICO_CUSTO"))->AsInteger() == 1)
                f("PERCENTUAL_DESCONTO")->SetValue(q.FieldByName(QStringLiteral("SUBSTITUICAO_PIS_COFINS"))->AsFloat() != 0
                                                       ? Variant(0)
                                                       : q.FieldByName(QStringLiteral("PERCENTUAL_DESCONTO_CUSTO"))->Value());
        }
        if ((i->State() == dsEdit || i->State() == dsInsert) && Num(Cabecalho, "TRANSFERENCIA") == 0) {
            // Skipped when the note is a transfer, so the batch tab and the direct application
            // flag stay as they were.
            TQuery q;
            Prepara(q, kLoteAplicacao);
            q.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(material);
            q.Open();
            const QString lote = q.FieldByName(QStringLiteral("UTILIZA_LOTE_VALIDADE"))->AsString();
            // The tab follows the newly chosen material: it shows for "S" and is hidden for any
            // other value, including null.
            TabLoteValidade->SetTabVisible(lote == QLatin1String("S"));
            Poe(i, "UTILIZA_LOTE_VALIDADE", Variant(lote));
            // Type "S" turns direct application on, but no other type turns it off, so a flag
            // already on the item survives a change of material.
            if (q.FieldByName(QStringLiteral("TIPO_MATERIAL"))->AsString() == QLatin1String("S")) f("APLICACAO_DIRETA")->SetAsInteger(1);
            // Read after the line above, so the combo is locked both when the flag was just set
            // and when the item already had it.
            cbTipoAplicacao->SetEnabled(f("APLICACAO_DIRETA")->AsInteger() != 1);
        }
    }
    // 10: the automatic incoming-tax rules; a missing one ends the routine.
    if ((i->State() == dsEdit || i->State() == dsInsert) && !DBEdit1->Text().isEmpty() && !AplicaRegrasImpostoEntrada()) return;
    // 11
    verificaAplicacaoDireta();
    // Runs after the direct application check and before the visibility test below, so the tab is
    // judged on the adjusted form. A return at the tax rules skips this and all the later steps.
    AjustaForm();
    // 12
    if (i->State() == dsInsert && TabSheet2->TabVisible()) {
        // A new item goes straight on to this tab, but only where it is visible; an item being
        // edited stays on the page the user is on.
        PageControl1->SetActivePage(TabSheet2);
        Q_SeriePlaca->Close();
    }
    // 13
    ValorUnitarioAntigo = Num(i, "VALOR_UNITARIO");
    // The unit price is recorded just before this, and both calls come last, after the material,
    // tax and direct application steps have made their changes to the item.
    AtualizaDiferencialAliquota();
    MarcaCreditoDifal();
}

} // namespace kaldo
