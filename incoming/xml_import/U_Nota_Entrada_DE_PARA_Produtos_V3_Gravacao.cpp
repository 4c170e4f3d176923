// The imported note's header with its companion rows (cattle orders and
// return bulletins), written inside the save's transaction.
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "incoming/xml_import/U_Nota_Importada_Gravacao.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"

#include <QDomElement>

#include <algorithm>
#include <map>
#include <optional>

namespace kaldo {

using namespace vcl;

namespace {

double Montante(const QString& texto) { return MontanteXML(texto); }

} // namespace

// Takes the note's key, gathers the form's values into one structure, writes the header and then
// the companion rows that refer to it. The key returned is the one the item, distribution and
// title methods below expect.
double TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaCabecalhoNotaImportada() {
    // The key comes from a database sequence, so a save that is rolled back leaves a gap in the
    // numbering.
    const double nota = ProximoSequencial(QStringLiteral("KALDO_MAT.SQ_NOTA_ENTRADA"));
    SequencialNotaEntrada = nota;
    // The callback is optional and hears the key before the header row has been written.
    if (EntregaNotaImportada().ChaveImportada) EntregaNotaImportada().ChaveImportada(nota);
    TCabecalhoNotaImportada c;
    c.Nota = nota;
    c.Devolucao = vDevolucao != 0;
    c.CodigoFornecedor = codFornec;
    c.CodigoCliente = CodigoClienteDevolucao;
    c.CodigoEmpresa = CodigoEmpresa;
    c.NumeroNota = NumeroNota;
    c.Serie = Serie;
    c.Especie = Especie;
    c.DataEmissao = edt_DataEmi->Date();
    c.DataEntrada = edt_Data->Date();
    c.DespesasAcessorias = DespesasAcessorias;
    c.ValorTotal = ValorTotal;
    c.Descontos = Descontos;
    // Under a service category the amount goes to ValorServico further down and the product total
    // is zero, so that it is not counted twice.
    c.TotalProdutos = vCategoriaServico != 0 ? 0 : Montante(TotalProdutos);
    c.ValorIPI = ValorIPINota;
    c.Frete = ValorFrete;
    c.Categoria = SeqCategoriaEntrada().toDouble();
    // Stands for documents other than an NFe, which skip the test below.
    c.TipoFrete = QStringLiteral("C");
    if (TipoDocumentoXML == QLatin1String("NFe")) {
        // Qt returns a null element when a child is missing and an empty text for a null element.
        // A note without transp or modFrete therefore does not fail here; it ends up as "F", like
        // any value other than "0".
        const QString modFrete =
            InfNFeXML(XMLDocument1->DocumentElement()).firstChildElement(QStringLiteral("transp")).firstChildElement(QStringLiteral("modFrete")).text();
        c.TipoFrete = modFrete == QLatin1String("0") ? QStringLiteral("C") : QStringLiteral("F");
    }
    c.PesoBruto = PesoBruto;
    c.PesoLiquido = PesoLiquido;
    c.EspecieVolumes = EspVol;
    c.SubstituicaoICMS = SubstituicaoICMS;
    c.UF = UF;
    if (vCategoriaServico != 0) {
        // Without the empty-text rule: an empty service value does not convert.
        QString servico = TipoDocumentoXML == QLatin1String("CTe") ? valorServico : TotalProdutos;
        // The conversion below expects the decimal comma of the program's number format, so
        // "1500.75" has to become "1500,75" first.
        servico.replace(QLatin1Char('.'), QLatin1Char(','));
        c.ValorServico = StrToFloat(servico.trimmed());
    }
    c.Placa = PlacaTransporte;
    c.ChaveAcesso = ChaveAcessoNFe;
    c.UFPlaca = UFTransportadora;
    c.ParametrosMateriais = Q_ParametrosMateriais;
    c.MunicipioOrigem = cMunicipioOrigem;
    c.MunicipioDestino = cMunicipioDestino;
    c.IdModalidadeTransporte = vIdModalidadeTransporte;
    if (contrato_despesa == 1) {
        c.IdContrato = double(edtContrato->Text().trimmed().toLongLong());
        // An empty due date leaves VencimentoParcela as the structure set it; otherwise only the
        // day is kept, without the time.
        if (!edtDataVencimento->IsEmpty()) c.VencimentoParcela = DateTimeToQDateTime(DateOf(edtDataVencimento->Date()));
    }
    // The header goes first: the companion rows below carry its key, and the refund rule in
    // gravaBoletinsOcorrencia updates the header row itself, which would match nothing if it were
    // not there yet.
    GravaCabecalhoNotaImportada(c);

    verificaOrdemCompraDireta();
    // The companion rows need both the category's switch and at least one row in their memory
    // table.
    if (ordem_compra_animais == 1 && !RxMemoryOcAnimais->IsEmpty()) gravaOrdensCompraAnimais(nota);
    if (solicita_boletim_ocorrencia == 1 && !RxMemoryBO->IsEmpty()) gravaBoletinsOcorrencia(nota);
    return nota;
}

// Writes one linking row per cattle order, with a key the insert itself draws from the sequence. A
// failure is thrown again with the operation named in front of the database's message, and the
// orders after it are not tried.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaOrdensCompraAnimais(double nota) {
    try {
        TRxMemoryData* m = RxMemoryOcAnimais;
        for (m->First(); !m->Eof(); m->Next()) {
            TQuery q;
            q.SetDatabaseName(QStringLiteral("Data_Base"));
            q.SQL().SetText(QStringLiteral(
                " insert into KALDO_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO        \n"
                "   (ID_NOTA_ENTRADA_ORD_COMP_GADO, SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_GADO) \n"
                " values                                                      \n"
                "   (nextval('KALDO_MAT.SQ_NOTA_ENTRADA_ORD_COMP_GADO'), :SEQUENCIAL_NOTA_ENTRADA, :ID_ORDEM_COMPRA_GADO) "));
            q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
            q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsFloat(m->FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))->AsFloat());
            q.ExecSQL();
        }
    } catch (const Exception& e) {
        throw Exception(QStringLiteral(" - Operação não realizada! Problemas ao adicionar o Ordem de Compra de Animais!") +
                        e.Message());
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaBoletinsOcorrencia(double nota) {
    // Only a category that does not print a return note also has the NOTA_ENTRADA mark of its
    // bulletins set and cleared.
    const bool marcaNota = q_CategoriaEntrada->FieldByName(QStringLiteral("IMPRIME_NOTA_DEVOLUCAO"))->AsInteger() == 0;
    TRxMemoryData* m = RxMemoryBO;
    // Links or releases the bulletin the cursor of the memory table stands on, so the caller
    // chooses the row by moving the cursor. Bulletins whose operation is 'R' do not match and are
    // left alone without an error.
    auto liga = [&](bool ligar) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral("UPDATE KALDO_VEN.BOLETIM_OCORRENCIA_DEV\n") +
                        (ligar ? QStringLiteral("SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n")
                               : QStringLiteral("SET SEQUENCIAL_NOTA_ENTRADA = NULL\n")) +
                        (marcaNota ? (ligar ? QStringLiteral(",NOTA_ENTRADA = 1\n") : QStringLiteral(",NOTA_ENTRADA = 0\n"))
                                   : QString()) +
                        QStringLiteral("WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV\n"
                                       "  AND BOLETIM_OCORRENCIA_DEV.OPERACAO  <> 'R' "));
        // The note's key is a parameter of the linking text only; the releasing text writes NULL
        // and has no such parameter to bind.
        if (ligar) q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
        q.ParamByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))
            .SetAsFloat(m->FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))->AsFloat());
        q.ExecSQL();
    };
    m->First();
    try {
        for (; !m->Eof(); m->Next()) liga(true);
        // The financial rule of a return: a card sale is refunded, whatever was chosen.
        if (GRB_RegraFinanceira->Visible()) {
            // An earlier save from the same form may have locked the choice, so it is opened again
            // before the card test decides.
            GRB_RegraFinanceira->SetEnabled(true);
            // The test finds bulletins by the note's key, so it must come after the loop that
            // writes that key on them.
            if (possuiBoletimPedidoCartao(nota)) {
                TQuery r;
                r.SetDatabaseName(QStringLiteral("Data_Base"));
                r.SQL().SetText(QStringLiteral(" UPDATE KALDO_MAT.NOTA_ENTRADA \n    SET REGRA_FINANCEIRA_DEVOLUCAO = 'R' \n"
                                               "  WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA "));
                r.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
                r.ExecSQL();
                // The screen is brought in line with the 'R' just stored and then locked, so the
                // user cannot choose something else.
                GRB_RegraFinanceira->SetItemIndex(0);
                GRB_RegraFinanceira->SetEnabled(false);
            }
        }
    } catch (const Exception& e) {
        // The bulletin being linked is let go before the refusal; the rollback undoes the rest.
        try {
            // After a failure inside the loop the cursor still stands on the bulletin that failed.
            // An error here is swallowed so that the first one, which explains the refusal, is the
            // one reported.
            liga(false);
        } catch (const Exception&) {
        }
        throw Exception(QStringLiteral(" - Operação não realizada! Problemas ao adicionar o B.O.!") + e.Message());
    }
}

// Follows the linked bulletins to their sales orders and on to the charge kind, looking for type
// 'CT'. A single match is enough, and the selected value itself is not read.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::possuiBoletimPedidoCartao(double nota) {
    TQuery q(this);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral(" select 1 bo_pedido_venda_cartao \n   from KALDO_ven.boletim_ocorrencia_dev b \n"
                                   "       ,KALDO_ven.pedido p \n       ,KALDO_fin.especie_cobranca ec \n"
                                   "  where b.sequencial_pedido = p.sequencial_pedido \n"
                                   "    and p.id_especie_cobranca = ec.id_especie_cobranca \n    and ec.tipo = 'CT' \n"
                                   "    and b.sequencial_nota_entrada = :sequencial_nota_entrada "));
    q.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(nota);
    q.Open();
    return !q.IsEmpty();
}

// ---- the import's memories

namespace {

// Three characters, zeros in front of a shorter text.
QString Zeros3(QString t) { return ZerosEsquerda3(t); }

} // namespace

// Collects the supplier's product codes with the materials chosen for them and hands the list over
// in one call, so that the next import can find them.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaMaterialFornecedor() {
    std::vector<TMaterialMemoria> linhas;
    TRxMemoryData* l = RxMemoryData;
    for (l->First(); !l->Eof(); l->Next()) {
        const QString de = l->FieldByName(QStringLiteral("ProdutoDe"))->AsString();
        const QString para = l->FieldByName(QStringLiteral("ProdutoPara"))->AsString().trimmed();
        // Nothing is remembered for a line with no chosen material, or with a source code in which
        // SoNumeros finds nothing.
        if (SoNumeros(de).isEmpty() || para.isEmpty()) continue;
        linhas.push_back({para, de, l->FieldByName(QStringLiteral("DescricaoProdutoPara"))->AsString()});
    }
    MemorizaMateriaisFornecedor(TFornecedorMemoria{false, codFornec, QString()}, linhas);
}

// Goes over the lines twice. The first pass queues one conversion lookup per line with a unit and
// runs them together; the second reads the answers in the same order, queues the new factors and
// writes the tax and operation mappings of the category.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaConversoesEMemorias() {
    const double categoria = TextoParaValor(edt_CategoriaEntrada->Text(), 0);
    TRxMemoryData* l = RxMemoryData;
    auto texto = [&](const char* c) { return l->FieldByName(QString::fromLatin1(c))->AsString().trimmed(); };
    TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
    // The conversions of every line with a unit, looked up at once.
    TStatementBatch buscas(db);
    for (l->First(); !l->Eof(); l->Next()) {
        const QString unidade = texto("UnidadeMedida").toUpper();
        // Both passes must skip the same lines, because answers are matched by position alone.
        // With units KG, empty and CX, the lookups are 0 and 1, and the third line reads answer 1.
        if (unidade.isEmpty()) continue;
        TQuery busca;
        busca.SetDatabaseName(QStringLiteral("Data_Base"));
        busca.SQL().SetText(QStringLiteral("SELECT 1 \nFROM KALDO_MAT.V_CONVERSAO_UNIDADE  \nWHERE CODIGO_MATERIAL = "
                                           ":CODIGO_MATERIAL \nAND UNIDADE_MEDIDA_CONVERSAO = :CODIGO_UNIDADE_MEDIDA "));
        busca.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(TextoParaValor(texto("ProdutoPara"), 0));
        busca.ParamByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).SetAsString(unidade);
        busca.ExecSQLIn(buscas);
    }
    buscas.Run();
    // The factors are written together, before each memory that follows
    // them; a line repeating the memory just written writes nothing again
    // (the same values over themselves).
    TStatementBatch fatores(db);
    std::optional<TMemoriaDePara> ultima;
    int busca = 0;
    for (l->First(); !l->Eof(); l->Next()) {
        const QString unidade = texto("UnidadeMedida").toUpper();
        if (!unidade.isEmpty()) {
            // The counter moves exactly once per line with a unit, found or not. No row means that
            // the material has no such conversion, and the save stops with the unit named in the
            // message.
            if (buscas.RecordCount(busca++) == 0)
                throw Exception(QStringLiteral("Atenção! Para a conversão de unidade automática é necessário cadastrar o tipo de "
                                               "unidade ") +
                                unidade + QStringLiteral(" ou informar manualmente um tipo de unidade já cadastrado."));
            TQuery atualiza;
            atualiza.SetDatabaseName(QStringLiteral("Data_Base"));
            // The stored unit is compared in upper case because the line's unit was already put in
            // upper case.
            atualiza.SQL().SetText(QStringLiteral("UPDATE KALDO_MAT.CONVERSAO_UNIDADE SET FATOR = :fator_conversao "
                                                  "WHERE CODIGO_MATERIAL = :codigo_material "
                                                  "AND UPPER(CODIGO_UNIDADE_MEDIDA) = :unidade_medida_conversao"));
            atualiza.ParamByName(QStringLiteral("codigo_material")).SetAsFloat(TextoParaValor(texto("ProdutoPara"), 0));
            atualiza.ParamByName(QStringLiteral("unidade_medida_conversao")).SetAsString(unidade);
            atualiza.ParamByName(QStringLiteral("fator_conversao")).SetValue(l->FieldByName(QStringLiteral("FatorConversao"))->Value());
            atualiza.ExecSQLIn(fatores);
        }
        // A grouped line takes no part in the mappings, but its conversion factor has been queued
        // above all the same.
        if (texto("AgruparMaterial") == QLatin1String("True")) continue;
        const TMemoriaDePara m{texto("CfopDe"), texto("CfopPara"), texto("IcmsDe"), texto("IcmsPara"),
                               texto("IpiDe"), texto("IpiPara"), texto("CofinsDe"), texto("CofinsPara")};
        // Only the mapping written last is compared, so a run of equal lines is written once:
        // mappings A, A, B, A lead to the writes A, B, A.
        if (ultima && MesmaMemoriaDePara(*ultima, m)) continue;
        fatores.Run();
        MemorizaDeParaCategoria(categoria, m);
        ultima = m;
    }
    // Sends the factors queued since the last mapping, for instance when the final lines are
    // grouped or repeat it.
    fatores.Run();
}

// ---- gathering the lines into items

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::geraItensNota() {
    TRxMemoryData* l = RxMemoryData;
    TRxMemoryData* a = RxMemoryDataAux;
    auto f = [&](const char* c) { return l->FieldByName(QString::fromLatin1(c)); };
    auto x = [&](const char* c) { return a->FieldByName(QString::fromLatin1(c)); };
    auto agrupada = [&] { return f("AgruparMaterial")->AsString() == QLatin1String("True"); };
    auto chave = [&] {
        return std::pair{TextoParaValor(f("ProdutoPara")->AsString(), 0), TextoParaValor(f("SequencialNotaSaida")->AsString(), 0)};
    };
    // The category decides whether a zero quantity is allowed: it is for a return and for a
    // complementary note, and otherwise the save is refused below.
    const bool conferirQuantidade = q_CategoriaEntrada->FieldByName(QStringLiteral("DEVOLUCAO"))->AsInteger() == 0 &&
                                    q_CategoriaEntrada->FieldByName(QStringLiteral("NOTA_COMPLEMENTO"))->AsInteger() == 0;
    const bool cte = TipoDocumentoXML == QLatin1String("CTe");
    // The inner loop joins only lines that follow one another, so this order by material is what
    // brings the lines of one item together.
    l->SortOnFields(QStringLiteral("ProdutoPara;AgruparMaterial"));
    // Closing the memory table drops its rows, so gathering a second time does not add to the
    // items of the first.
    a->Close();
    a->Open();
    l->First();
    while (!l->Eof()) {
        if (conferirQuantidade && f("QuantidadeConvertida")->AsFloat() == 0 && !agrupada())
            throw Exception(QStringLiteral("Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que "
                                           "a quantidade esteja preenchida! Por Favor Verifique os itens!"));
        a->Append();
        // These values come from the line that opens the item; later lines of the same item do not
        // change them.
        for (const char* c : {"id_item", "DescricaoProdutoPara", "FatorConversao", "QuantidadeCompra", "AplicacaoDireta", "QtdeCxPc"})
            x(c)->SetValue(f(c)->Value());
        // The code is passed through a number, so the gathered row holds one uniform spelling of
        // it.
        x("ProdutoPara")->SetAsString(FloatToStr(TextoParaValor(f("ProdutoPara")->AsString(), 0)));
        if (vImpostoEntradaAutomatico)
            for (const char* c : {"id_parametro_imp_ent_ICMS", "id_parametro_imp_ent_IPI", "id_parametro_imp_ent_PISCOFINS"})
                x(c)->SetValue(f(c)->Value());
        if (vRealizaApontamentoRetornoNotaRemessa == 1) x("SequencialNotaSaida")->SetValue(f("SequencialNotaSaida")->Value());
        btnVisualizaRegrasImpostos->SetVisible(vImpostoEntradaAutomatico);
        const char* const aliquotas[] = {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"};
        // For a CTe the rates are those of the first line. For the other documents the loop below
        // copies them from each line, so there the last one stays.
        if (cte)
            for (const char* c : aliquotas) x(c)->SetValue(f(c)->Value());
        const char* const somas[] = {"ProdutoValor", "BaseCalculoIcmsST", "ValorIcmsST", "BaseCalculoIPI", "ValorIPI",
                                     "BaseCalculoPIS", "BaseCalculoCofins", "BaseCalculoIcms", "ValorIcms", "DescontoItem",
                                     "DespesasAcessorias", "BASE_CALCULO_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO",
                                     "ValorPIS", "ValorCofins"};
        std::map<QString, double> soma;
        double quantidade = 0, convertida = 0;
        // The key is taken before the inner loop moves the cursor; the loop ends at the first line
        // with another material or outgoing note.
        const auto grupo = chave();
        while (!l->Eof() && chave() == grupo) {
            for (const char* c : somas) soma[QString::fromLatin1(c)] += f(c)->AsFloat();
            // Ungrouped lines are separate deliveries of one material: quantities of 10 and 5 give
            // 15, while the warehouse, units, freight and target codes are those of the last such
            // line.
            if (!agrupada()) {
                quantidade += f("ProdutoQtde")->AsFloat();
                convertida += f("QuantidadeConvertida")->AsFloat();
                x("CodigoAlmoxarifado")->SetValue(f("CodigoAlmoxarifado")->Value());
                for (const char* c : {"UnidadeMedida", "UnidadeMaterial", "UnidadeEstoque"}) x(c)->SetValue(f(c)->Value());
                for (const char* c : {"ValorFrete", "CfopPara", "IcmsPara", "IpiPara", "CofinsPara"}) x(c)->SetValue(f(c)->Value());
            } else {
                // Grouped lines describe the same goods, so the quantity replaces the earlier one
                // instead of adding to it. Two grouped lines of quantity 10 worth 100 and 50 give
                // one item of quantity 10 worth 150, hence a unit price of 15.
                quantidade = f("ProdutoQtde")->AsFloat();
                convertida = f("QuantidadeConvertida")->AsFloat();
                // A grouped line without a warehouse, or with an empty unit, must not wipe out
                // what an earlier line of the item has set.
                if (f("CodigoAlmoxarifado")->AsFloat() > 0) x("CodigoAlmoxarifado")->SetValue(f("CodigoAlmoxarifado")->Value());
                for (const char* c : {"UnidadeMedida", "UnidadeMaterial", "UnidadeEstoque"})
                    if (!f(c)->AsString().isEmpty()) x(c)->SetValue(f(c)->Value());
            }
            // Kept on the form for gravaDistribuicaoCusto, which falls back on it for rows without
            // a warehouse.
            if (!x("CodigoAlmoxarifado")->IsNull()) UltimoAlmoxarifado = x("CodigoAlmoxarifado")->AsFloat();
            if (!cte)
                for (const char* c : aliquotas) x(c)->SetValue(f(c)->Value());
            for (const char* c : {"ReducaoIcms", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
                x(c)->SetValue(f(c)->Value());
            if (vImpostoEntradaAutomatico) x("FORMATO_ICMS_ST_RETIDO")->SetValue(f("FORMATO_ICMS_ST_RETIDO")->Value());
            l->Next();
        }
        for (const char* c : somas) x(c)->SetAsFloat(soma[QString::fromLatin1(c)]);
        x("ProdutoQtde")->SetAsFloat(quantidade);
        x("QuantidadeConvertida")->SetAsFloat(convertida);
        // The unit price is worked out again from the summed value, and is 0 when the item has no
        // quantity to divide by.
        x("ProdutoUnitario")->SetAsFloat(quantidade > 0 ? soma[QStringLiteral("ProdutoValor")] / quantidade : 0);
        // When the lines carry a rate but no amount, the amount is derived from the summed base: a
        // rate of 1.65 on 1000 gives 16.50. An amount already present is kept.
        for (const auto& [valor, aliquota, base] : {std::tuple{"ValorPIS", "AliquotaPis", "BaseCalculoPIS"},
                                                    {"ValorCofins", "AliquotaCofins", "BaseCalculoCofins"}})
            if (x(valor)->AsFloat() == 0 && x(aliquota)->AsFloat() > 0)
                x(valor)->SetAsFloat(x(aliquota)->AsFloat() * x(base)->AsFloat() / 100.0);
        // Without the automatic taxes the format depends on whether the item has an ICMS ST
        // amount: 1 when it has, null when not. With them the loop above has already copied it
        // from the line.
        if (!vImpostoEntradaAutomatico) {
            if (x("ValorIcmsST")->AsFloat() > 0)
                x("FORMATO_ICMS_ST_RETIDO")->SetAsFloat(1);
            else
                x("FORMATO_ICMS_ST_RETIDO")->Clear();
        }
        a->Post();
    }
}

// ---- the items

namespace {

// Selects from a single made-up row with the material joined on the left, so an item is written
// even when V_MATERIAL has no match and its IPI flag then counts as 0. VALOR_TOTAL adds a positive
// IPI to the goods: 100 and 5 give 105. An outgoing note of 0 becomes null. The casts give a type
// to parameters used in arithmetic and comparisons, and several parameters fill more than one
// column.
const char* const kSqlInsereItemNota = R"(INSERT INTO KALDO_MAT.ITEM_ENTRADA
  (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, SEQUENCIAL_NOTA_ENTRADA, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, IPI, ICMS,
   PERCENTUAL_DESCONTO, PERCENTUAL_ACRESCIMO, VALOR_DESCONTO, VALOR_ACRESCIMO, CODIGO_UNIDADE_MEDIDA,
   QUANTIDADE_CONVERSAO, REDUCAO_ICMS, CREDITA_IPI, CREDITA_ICMS, VALOR_MERCADORIA, VALOR_IPI, SEQUENCIAL_ITEM_ENTRADA,
   VALOR_UNITARIO_ITEM, PERCENTUAL_DESCONTO_ITEM, VALOR_DESCONTO_ITEM, UNIDADE_ENTRADA, QUANTIDADE_UND, APLICACAO_DIRETA,
   CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, CREDITA_PIS, CREDITA_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS,
   BASE_CALCULO_ICMS, ALIQUOTA_ICMS_NFE, VALOR_ICMS_NFE, BASE_CALCULO_ICMS_ST, ALIQUOTA_ICMS_ST, VALOR_ICMS_ST,
   SITUACAO_TRIBUTARIA_IPI, BASE_CALCULO_IPI, ALIQUOTA_IPI_NFE, SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS,
   BASE_CALCULO_PIS, ALIQUOTA_PERCENTUAL_PIS, VALOR_PIS_NFE, BASE_CALCULO_COFINS, ALIQUOTA_PERCENTUAL_COFINS,
   VALOR_COFINS_NFE, DESCONTO_NOTA, ACRESCIMO_NOTA, CREDITA_ICMS_ST, ALIQUOTA_REDUCAO_ICMS_ST, VALOR_FRETE,
   CODIGO_TIPO_CREDITO, CODIGO_BASE_CREDITO, CREDITO_PRESUMIDO_PIS_COFINS, BASE_CALCULO_ISS, ALIQUOTA_ISS, VALOR_ISS,
   DESPESAS_ACESSORIAS, TRIBUTACAO_ALTERADA_MANUAL, NUMERO_PARCELA_CIAP_BEM, VALOR_ORIGINAL_CIAP_BEM,
   DESTACA_IPI_BASE_CALCULO_ICMS, DESPESAS_ADUANEIRAS, BASE_CALCULO_IMPORTACAO, VALOR_IMPOSTO_IMPORTACAO, IOF,
   VALOR_IPI_NFE, LIBERADO_VALOR_ICMS_NFE, LIBERADO_VALOR_IPI_NFE, LIBERADO_VALOR_PIS_NFE, LIBERADO_VALOR_COFINS_NFE,
   LIBERADO_VALOR_ISS, SEQUENCIAL_NOTA_SAIDA, QUANTIDADE_CAIXA, ID_PARAMETRO_IMP_ENT_ICMS, ID_PARAMETRO_IMP_ENT_IPI,
   ID_PARAMETRO_IMP_ENT_PISCOFINS, BASE_CALCULO_ICMS_ST_RETIDO, ALIQUOTA_ICMS_ST_RETIDO, ALIQUOTA_RED_ICMS_ST_RETIDO,
   FORMATO_ICMS_ST_RETIDO, VALOR_ICMS_ST_RETIDO)
SELECT :CODIGO_ALMOXARIFADO, :CODIGO_MATERIAL, :SEQUENCIAL_NOTA_ENTRADA, :QUANTIDADE, :VALOR_UNITARIO,
       CASE WHEN CAST(:VALOR_IPI AS numeric) > 0 THEN CAST(:VALOR_TOTAL AS numeric) + CAST(:VALOR_IPI AS numeric)
            ELSE CAST(:VALOR_TOTAL AS numeric) END,
       :IPI, :ICMS, 0, 0, 0, 0, :CODIGO_UNIDADE_MEDIDA, :QUANTIDADE_CONVERSAO, :REDUCAO_ICMS, :CREDITA_IPI, :CREDITA_ICMS,
       :VALOR_MERCADORIA, :VALOR_IPI, :SEQUENCIAL_ITEM_ENTRADA, :VALOR_UNITARIO_ITEM, 0, :VALOR_DESCONTO_ITEM,
       :UNIDADE_ENTRADA, :QUANTIDADE, :APLICACAO_DIRETA, :CODIGO_NATUREZA_OPERACAO, :CODIGO_SITUACAO_TRIBUTARIA,
       :CREDITA_PIS, :CREDITA_COFINS, :ALIQUOTA_PIS, :ALIQUOTA_COFINS, :BASE_CALCULO_ICMS, :ALIQUOTA_ICMS_NFE,
       :VALOR_ICMS_NFE, :BASE_CALCULO_ICMS_ST, :ALIQUOTA_ICMS_ST, :VALOR_ICMS_ST, :SITUACAO_TRIBUTARIA_IPI,
       :BASE_CALCULO_IPI, :ALIQUOTA_IPI_NFE, :SITUACAO_TRIBUTARIA_PIS_COFINS, :SITUACAO_TRIBUTARIA_PIS_COFINS,
       :BASE_CALCULO_PIS, :ALIQUOTA_PIS, :VALOR_PIS_NFE, :BASE_CALCULO_COFINS, :ALIQUOTA_COFINS, :VALOR_COFINS_NFE, 0, 0,
       :CREDITA_ICMS_ST, :REDUCAO_ICMS, :VALOR_FRETE,
       (SELECT MIN(T.CODIGO_TIPO_CREDITO) FROM KALDO_FIS.TIPO_CREDITO_CFOP T
         WHERE T.CODIGO_NATUREZA_OPERACAO = CAST(:CODIGO_NATUREZA_OPERACAO AS numeric)),
       (SELECT MIN(B.CODIGO_BASE_CREDITO) FROM KALDO_FIS.BASE_CREDITO_CFOP B
         WHERE B.CODIGO_NATUREZA_OPERACAO = CAST(:CODIGO_NATUREZA_OPERACAO AS numeric)),
       0, 0, 0, 0, :DESPESAS_ACESSORIAS, 0, 0, 0, COALESCE(V.DESTACA_IPI_BASE_CALCULO_ICMS, 0), 0, 0, 0, 0, :VALOR_IPI_NFE,
       :IMPOSTO_AUTOMATICO, :IMPOSTO_AUTOMATICO, :IMPOSTO_AUTOMATICO, :IMPOSTO_AUTOMATICO, :IMPOSTO_AUTOMATICO,
       NULLIF(CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric), 0), :QUANTIDADE_CAIXA, :ID_PARAMETRO_IMP_ENT_ICMS,
       :ID_PARAMETRO_IMP_ENT_IPI, :ID_PARAMETRO_IMP_ENT_PISCOFINS, :BASE_CALCULO_ICMS_ST_RETIDO, :ALIQUOTA_ICMS_ST_RETIDO,
       :ALIQUOTA_RED_ICMS_ST_RETIDO, :FORMATO_ICMS_ST_RETIDO, :VALOR_ICMS_ST_RETIDO
  FROM (SELECT 1) X LEFT JOIN KALDO_MAT.V_MATERIAL V ON V.CODIGO_MATERIAL = CAST(:CODIGO_MATERIAL AS numeric))";

} // namespace

// Compares the unit in upper case, as the batch in gravaItensNota does. That method calls it only
// for a unit the batch did not find, to raise the message for the user.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::validaUnidadeMedida(const QString& unidade) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT 1 FROM KALDO_MAT.UNIDADE_MEDIDA U WHERE U.CODIGO_UNIDADE_MEDIDA = :UNIDADE"));
    q.ParamByName(QStringLiteral("UNIDADE")).SetAsString(unidade.toUpper());
    q.Open();
    if (q.IsEmpty()) throw Exception(QStringLiteral("Unidade de Medida informada não existe! Por Favor verifique!"));
}

// Writes the gathered rows as items of the note. Keys and checks are fetched for all rows first;
// then each row has its taxes worked out, the derived amounts stored back in RxMemoryDataAux and
// its insert queued. It depends on geraItensNota having filled that table.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaItensNota(double nota) {
    const bool cte = TipoDocumentoXML == QLatin1String("CTe");
    const double totalNota = Montante(ValorTotal);
    TRxMemoryData* a = RxMemoryDataAux;
    auto v = [&](const char* c) { return a->FieldByName(QString::fromLatin1(c))->AsFloat(); };
    auto t = [&](const char* c) { return a->FieldByName(QString::fromLatin1(c))->AsString().trimmed(); };
    // Stores a derived amount in the gathered row, so that later calls of v see it. The row stays
    // in edit until the Post near the end of the loop.
    auto guarda = [&](const char* c, double valor) {
        if (a->State() != dsEdit) a->Edit();
        a->FieldByName(QString::fromLatin1(c))->SetAsFloat(valor);
    };
    // What every item needs read at once: its key, and whether its warehouse
    // and unit are allowed (a refused one is asked again where the item
    // comes, for its message).
    TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
    std::vector<double> chaves;
    std::vector<bool> almoxarifadoRecusado, unidadeRecusada;
    {
        // One key per gathered row, handed out by position; the table must keep its row order and
        // count until the items have been queued.
        chaves = ProximosSequenciais(QStringLiteral("KALDO_MAT.SQ_ITEM_ENTRADA"), a->RecordCount());
        TStatementBatch confere(db);
        for (a->First(); !a->Eof(); a->Next()) {
            TQuery e;
            e.SetDatabaseName(QStringLiteral("Data_Base"));
            e.SQL().SetText(QStringLiteral("SELECT 1 FROM KALDO_MAT.ESTOQUE E WHERE E.CODIGO_ALMOXARIFADO = :ALMOXARIFADO AND "
                                           "E.CODIGO_MATERIAL = :MATERIAL"));
            for (const auto& [param, campo] : {std::pair{"ALMOXARIFADO", "CodigoAlmoxarifado"}, {"MATERIAL", "ProdutoPara"}}) {
                bool ok = false;
                // An empty or non-numeric code is looked up as 0 instead of failing here, so that
                // the refusal comes with its own message when the item is reached.
                const double codigo = t(campo).toDouble(&ok);
                e.ParamByName(QString::fromLatin1(param)).SetValue(Variant(ok ? codigo : 0.0));
            }
            // Two statements are queued per item, the warehouse first and the unit second; the
            // reading below relies on that order.
            e.ExecSQLIn(confere);
            TQuery u;
            u.SetDatabaseName(QStringLiteral("Data_Base"));
            u.SQL().SetText(QStringLiteral("SELECT 1 FROM KALDO_MAT.UNIDADE_MEDIDA U WHERE U.CODIGO_UNIDADE_MEDIDA = :UNIDADE"));
            u.ParamByName(QStringLiteral("UNIDADE")).SetAsString(t("UnidadeMaterial").toUpper());
            u.ExecSQLIn(confere);
        }
        confere.Run();
        for (int i = 0; i < a->RecordCount(); ++i) {
            // Item i has its answers at 2i and 2i + 1, so the third item (i = 2) reads answers 4
            // and 5. No row found means refused.
            almoxarifadoRecusado.push_back(confere.RecordCount(2 * i) == 0);
            unidadeRecusada.push_back(confere.RecordCount(2 * i + 1) == 0);
        }
    }
    TSituacoesDaGravacao situacoes;
    // The items are written together at the end, each row as it was built.
    TStatementBatch itens(db);
    int item = 0;
    for (a->First(); !a->Eof(); a->Next(), ++item) {
        // The item's own base, used wherever the document brought a tax base of zero.
        const double base = BaseArredondadaItem(v("ProdutoValor"), v("DescontoItem"), v("DespesasAcessorias"), v("ValorFrete"));
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kSqlInsereItemNota));
        auto p = [&](const char* n) -> TParam& { return q.ParamByName(QString::fromLatin1(n)); };
        p("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(chaves.at(static_cast<size_t>(item)));
        p("CODIGO_MATERIAL").SetAsFloat(TextoParaValor(t("ProdutoPara"), 0));
        // The 0 given when remittance returns are not tracked is turned into null by the NULLIF of
        // the insert.
        p("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(vRealizaApontamentoRetornoNotaRemessa == 1 ? v("SequencialNotaSaida") : 0);
        // A refusal is put to validaAlmoxarifadoMaterial again, and the item still goes on if that
        // returns true. Abort raises VCL's silent exception, so the save stops without a further
        // message from here.
        if (almoxarifadoRecusado.at(static_cast<size_t>(item)) &&
            !validaAlmoxarifadoMaterial(t("CodigoAlmoxarifado"), t("ProdutoPara")))
            Abort();
        // A missing warehouse is written as null, not as the 0 that v would return for it.
        if (a->FieldByName(QStringLiteral("CodigoAlmoxarifado"))->IsNull())
            p("CODIGO_ALMOXARIFADO").Clear();
        else
            p("CODIGO_ALMOXARIFADO").SetAsFloat(v("CodigoAlmoxarifado"));
        p("APLICACAO_DIRETA").SetAsFloat(v("AplicacaoDireta"));
        if (unidadeRecusada.at(static_cast<size_t>(item))) validaUnidadeMedida(t("UnidadeMaterial"));
        p("CODIGO_UNIDADE_MEDIDA").SetAsString(t("UnidadeMaterial"));
        p("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
        p("UNIDADE_ENTRADA").SetAsString(t("UnidadeEstoque"));
        // The goods net of the item discount. VALOR_TOTAL starts from the same figure, and the
        // insert adds the IPI to it.
        const double mercadoria = v("ProdutoValor") - v("DescontoItem");
        p("VALOR_MERCADORIA").SetAsFloat(mercadoria);
        p("VALOR_TOTAL").SetAsFloat(mercadoria);
        const double convertida = v("QuantidadeConvertida");
        // Without a converted quantity both quantities are 0 and the unit price is the whole
        // value. With a value of 200 and 2 boxes converted into 10 units, the item has quantity
        // 10, conversion quantity 2 and unit price 20.
        p("QUANTIDADE").SetAsFloat(convertida > 0 ? convertida : 0);
        p("QUANTIDADE_CONVERSAO").SetAsFloat(convertida > 0 ? v("ProdutoQtde") : 0);
        p("VALOR_UNITARIO").SetAsFloat(convertida > 0 ? v("ProdutoValor") / convertida : v("ProdutoValor"));
        p("VALOR_UNITARIO_ITEM").SetAsFloat(v("ProdutoUnitario"));

        // IPI: a situation not taxed keeps the XML's rate and value but no credit; an unknown one counts as taxed.
        const TSituacaoEntrada ipi = situacoes.Ipi(Zeros3(t("IpiPara")));
        double aliquotaIpiNfe = 0, baseIpi = 0;
        if (!ipi.Tributada()) {
            p("CREDITA_IPI").SetAsFloat(0);
        } else {
            p("CREDITA_IPI").SetAsFloat(1);
            aliquotaIpiNfe = v("AliquotaIPI");
            // A CTe is taxed on the total of the note; other documents use the item's base, or the
            // rounded one when it is zero.
            if (cte) {
                baseIpi = totalNota;
            } else {
                if (v("BaseCalculoIPI") == 0) guarda("BaseCalculoIPI", base);
                baseIpi = v("BaseCalculoIPI");
            }
        }
        // Bound before the recalculation below on purpose of order: VALOR_IPI keeps the document's
        // amount, while VALOR_IPI_NFE, bound after it, takes the calculated one. Moving this line
        // down would change the item's total as well.
        p("VALOR_IPI").SetAsFloat(v("ValorIPI"));
        p("ALIQUOTA_IPI_NFE").SetAsFloat(aliquotaIpiNfe);
        p("BASE_CALCULO_IPI").SetAsFloat(baseIpi);
        p("IPI").SetAsFloat(v("AliquotaIPI"));
        // A rate of 10 on a base of 200 stores 20 in place of the document's amount. With a rate
        // of zero, or a situation not taxed, the document's amount stands.
        if (aliquotaIpiNfe > 0) guarda("ValorIPI", aliquotaIpiNfe * baseIpi / 100.0);
        p("VALOR_IPI_NFE").SetAsFloat(v("ValorIPI"));

        // ICMS.
        const TSituacaoEntrada icms = situacoes.Icms(Zeros3(t("IcmsPara")));
        // An untaxed situation clears rate, amount and credit together, though the base is still
        // written further down.
        if (!icms.Tributada()) {
            p("ICMS").SetAsFloat(0);
            p("ALIQUOTA_ICMS_NFE").SetAsFloat(0);
            p("VALOR_ICMS_NFE").SetAsFloat(0);
            p("CREDITA_ICMS").SetAsFloat(0);
        } else {
            p("ICMS").SetAsFloat(v("AliquotaIcms"));
            p("ALIQUOTA_ICMS_NFE").SetAsFloat(v("AliquotaIcms"));
            p("VALOR_ICMS_NFE").SetAsFloat(v("ValorIcms"));
            p("CREDITA_ICMS").SetAsFloat(1);
        }
        // The substitution credit depends only on the situation's own flag, not on whether the
        // ICMS itself is taxed.
        p("CREDITA_ICMS_ST").SetAsFloat(icms.Substituicao == 1 ? 1 : 0);
        p("QUANTIDADE_CAIXA").SetAsFloat(v("QtdeCxPc"));
        p("REDUCAO_ICMS").SetAsFloat(v("ReducaoIcms"));
        p("CODIGO_NATUREZA_OPERACAO").SetAsFloat(TextoParaValor(t("CfopPara"), 0));
        p("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(t("IcmsPara"));
        if (cte) {
            p("BASE_CALCULO_ICMS").SetAsFloat(totalNota);
        } else {
            // The fallback base is stored in the gathered row as well as bound, so the table and
            // the item written agree.
            if (v("BaseCalculoIcms") == 0) guarda("BaseCalculoIcms", base);
            p("BASE_CALCULO_ICMS").SetAsFloat(v("BaseCalculoIcms"));
        }
        p("BASE_CALCULO_ICMS_ST").SetAsFloat(v("BaseCalculoIcmsST"));
        p("ALIQUOTA_ICMS_ST").SetAsFloat(v("AliquotaIcmsST"));
        p("VALOR_ICMS_ST").SetAsFloat(v("ValorIcmsST"));
        p("SITUACAO_TRIBUTARIA_IPI").SetAsString(t("IpiPara"));
        p("SITUACAO_TRIBUTARIA_PIS_COFINS").SetAsString(t("CofinsPara"));
        // Numeric columns: bound as numbers (display text would carry the decimal comma), empty as null.
        for (const char* c : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"}) {
            TField* f = a->FieldByName(QString::fromLatin1(c));
            if (f->IsNull() || f->AsString().trimmed().isEmpty())
                p(c).Clear();
            else
                p(c).SetAsFloat(f->AsFloat());
        }
        // These two are passed on as they stand in the row, so a format cleared by geraItensNota
        // arrives as null.
        for (const char* c : {"FORMATO_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO"}) p(c).SetValue(a->FieldByName(QString::fromLatin1(c))->Value());

        // PIS/COFINS: credited when taxed and not at rate zero, or for an unknown situation.
        const TSituacaoEntrada pc = situacoes.PisCofins(t("CofinsPara"));
        // Type 1 at a normal rate is credited; type 1 marked as zero rate, or another type, is
        // not. A situation missing from the table is credited.
        const bool credita = !pc.Encontrada || (pc.Tipo == 1 && pc.AliquotaZero != 1);
        // For a CTe a zero base is left at zero; the fallback applies to the other documents only.
        if (!cte) {
            if (v("BaseCalculoPIS") == 0) guarda("BaseCalculoPIS", base);
            if (v("BaseCalculoCofins") == 0) guarda("BaseCalculoCofins", base);
        }
        p("BASE_CALCULO_PIS").SetAsFloat(v("BaseCalculoPIS"));
        p("BASE_CALCULO_COFINS").SetAsFloat(v("BaseCalculoCofins"));
        // Without credit both rates become 0, which also switches off the two recalculations below
        // and leaves the amounts in the gathered row untouched.
        const double aliquotaPis = credita ? v("AliquotaPis") : 0, aliquotaCofins = credita ? v("AliquotaCofins") : 0;
        p("ALIQUOTA_PIS").SetAsFloat(aliquotaPis);
        p("ALIQUOTA_COFINS").SetAsFloat(aliquotaCofins);
        p("CREDITA_PIS").SetAsFloat(credita ? 1 : 0);
        p("CREDITA_COFINS").SetAsFloat(credita ? 1 : 0);
        // The amount follows the rate and base just settled, replacing the document's: 1.65 on a
        // base of 1000 gives 16.50.
        if (aliquotaPis > 0) guarda("ValorPIS", aliquotaPis * v("BaseCalculoPIS") / 100.0);
        if (aliquotaCofins > 0) guarda("ValorCofins", aliquotaCofins * v("BaseCalculoCofins") / 100.0);
        p("VALOR_PIS_NFE").SetAsFloat(credita ? v("ValorPIS") : 0);
        p("VALOR_COFINS_NFE").SetAsFloat(credita ? v("ValorCofins") : 0);

        p("VALOR_DESCONTO_ITEM").SetAsFloat(v("DescontoItem"));
        p("DESPESAS_ACESSORIAS").SetAsFloat(v("DespesasAcessorias"));
        p("VALOR_FRETE").SetAsFloat(v("ValorFrete"));
        // One value feeds the five LIBERADO columns of the insert: 0 under the automatic taxes, 1
        // otherwise.
        p("IMPOSTO_AUTOMATICO").SetAsFloat(vImpostoEntradaAutomatico ? 0 : 1);
        // The rule identifiers were gathered only under the automatic taxes, so in the other case
        // the columns are set to null explicitly.
        for (const auto& [param, campo] : {std::pair{"ID_PARAMETRO_IMP_ENT_ICMS", "id_parametro_imp_ent_ICMS"},
                                           {"ID_PARAMETRO_IMP_ENT_IPI", "id_parametro_imp_ent_IPI"},
                                           {"ID_PARAMETRO_IMP_ENT_PISCOFINS", "id_parametro_imp_ent_PISCOFINS"}})
            if (vImpostoEntradaAutomatico)
                p(param).SetValue(a->FieldByName(QString::fromLatin1(campo))->Value());
            else
                p(param).Clear();
        // The row is in edit only if guarda changed something; it is posted before the cursor
        // moves on.
        if (a->State() == dsEdit) a->Post();
        q.ExecSQLIn(itens);
        if (cte) {
            // The freight parameter follows its item, as it always did.
            itens.Run();
            gravaParametrosCte();
        }
    }
    // Sends the items queued by the loop; for a CTe they have already gone one by one.
    itens.Run();
}

// Remembers the current item as the default freight material of the category, unless one exists
// already. It reads the row the cursor of RxMemoryDataAux stands on, so it has to be called from
// inside the item loop.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaParametrosCte() {
    // A static local is shared by all forms of this class and lasts until the program ends, so
    // once a search has gone through, later calls return at once.
    static bool feito = false;
    if (parametroCteEncontrado_ || feito) return;
    TRxMemoryData* a = RxMemoryDataAux;
    TQuery busca;
    busca.SetDatabaseName(QStringLiteral("Data_Base"));
    busca.SQL().SetText(QStringLiteral("SELECT 1 FROM KALDO_MAT.PARAMETRO_IMPORT_XML_CTE P WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = "
                                       ":CATEGORIA AND UPPER(P.MATERIAL_DESCRICAO_DE) = :DESCRICAO"));
    busca.ParamByName(QStringLiteral("CATEGORIA")).SetAsFloat(SeqCategoriaEntrada().toDouble());
    busca.ParamByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("FRETE"));
    busca.Open();
    // Set only after the search has opened, so a failing query leaves the next call free to try
    // again.
    feito = true;
    if (!busca.IsEmpty()) return;
    // An empty code is passed as a null value, to keep it apart from a code that is really 0.
    auto numero = [&](const char* c) {
        const QString t = a->FieldByName(QString::fromLatin1(c))->AsString().trimmed();
        return t.isEmpty() ? Variant() : Variant(TextoParaValor(t, 0));
    };
    auto valor = [&](const char* c) { return Variant(a->FieldByName(QString::fromLatin1(c))->AsFloat()); };
    InsereParametroImportXmlCte(TParametroCte{SeqCategoriaEntrada().toDouble(), QStringLiteral("FRETE"), numero("ProdutoPara"),
                                              a->FieldByName(QStringLiteral("UnidadeMaterial"))->AsString(), numero("IcmsPara"),
                                              valor("AliquotaIcms"), numero("IpiPara"), valor("AliquotaIPI"), numero("CofinsPara"),
                                              valor("AliquotaPis"), valor("AliquotaCofins")});
}

// ---- cost objects and payable titles

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaDistribuicaoCusto(double nota) {
    TRxMemoryData* d = RxMDistribuicaoCusto;
    // The screen filters this table by the material of the current line. Left on, the filter would
    // hide the rows of the other materials from both the key count and the loop.
    d->SetFiltered(false);
    // The rows' keys taken at once, the rows written together.
    const std::vector<double> chaves = ProximosSequenciais(QStringLiteral("KALDO_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA"), d->RecordCount());
    TStatementBatch linhas(DatabaseByName(QStringLiteral("Data_Base")));
    size_t linha = 0;
    for (d->First(); !d->Eof(); d->Next(), ++linha) {
        const double almoxarifado = d->FieldByName(QStringLiteral("CodigoAlmoxarifado"))->AsFloat();
        // An empty cost object goes in as null, while the account and the value are taken from the
        // row as they are.
        const QString objeto = d->FieldByName(QStringLiteral("CodigoObjetoCusto"))->AsString().trimmed();
        // Without a warehouse of its own the row takes the last one the gathering set.
        InsereObjetoCustoItemEntrada(chaves.at(linha), TextoParaValor(d->FieldByName(QStringLiteral("ProdutoPara"))->AsString(), 0),
                                     almoxarifado != 0 ? almoxarifado : UltimoAlmoxarifado, nota,
                                     objeto.isEmpty() ? Variant() : Variant(TextoParaValor(objeto, 0)),
                                     d->FieldByName(QStringLiteral("CodigoContaContabil"))->Value(),
                                     d->FieldByName(QStringLiteral("Valor"))->AsFloat(), linhas);
    }
    linhas.Run();
}

// Copies the titles into a list, orders it by due date and handles them one by one: an advance is
// linked to the note and checked against its total, while an ordinary title is created. An
// exception stops at the title concerned and leaves the later ones untried.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaTitulosPagar(double nota) {
    const double empresaLocal = EmpresaLocalTitulosPagar(CodigoEmpresa, false);
    struct TLinha {
        double fornecedor, valor, sequencial;
        TDateTime vencimento;
        bool adiantamento, aprovado;
    };
    QList<TLinha> linhas;
    TRxMemoryData* t = RxMTitulos;
    for (t->First(); !t->Eof(); t->Next())
        linhas << TLinha{t->FieldByName(QStringLiteral("Fornecedor"))->AsFloat(), t->FieldByName(QStringLiteral("Valor"))->AsFloat(),
                         t->FieldByName(QStringLiteral("SequencialTitulo"))->AsFloat(),
                         VencimentoTitulo(t->FieldByName(QStringLiteral("DataVencimento"))),
                         t->FieldByName(QStringLiteral("Adiantamento"))->AsInteger() == 1,
                         t->FieldByName(QStringLiteral("Aprovado"))->AsInteger() == 1};
    // By due date, as the grid sorted by its due-date column shows them.
    std::stable_sort(linhas.begin(), linhas.end(), [](const TLinha& x, const TLinha& y) { return x.vencimento < y.vencimento; });
    int posicao = 0;
    for (const TLinha& l : linhas) {
        // Advances count too, although they get no number of their own. With an advance in second
        // place, note 123 creates titles 123-1 and 123-3.
        ++posicao;
        // The supplier's active state belongs to the entity behind it, so that identifier is
        // fetched first. Advances are checked as well.
        const Variant entidade = BuscaValorCampo(QStringLiteral("kaldo_mat.fornecedor"), QStringLiteral("id_entidade"),
                                                 QStringLiteral("codigo_fornecedor"), l.fornecedor);
        if (!EntidadeAtiva(entidade.toDouble()))
            throw Exception(QStringLiteral(" - Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro "
                                           "de Entidades! "));
        if (l.adiantamento) {
            TQuery liga;
            liga.SetDatabaseName(QStringLiteral("Data_Base"));
            liga.SQL().SetText(QStringLiteral("UPDATE KALDO_FIN.TITULO_PAGAR\n   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                                              " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"));
            liga.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
            liga.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(l.sequencial);
            // The link must be written before the sum below, which finds the titles through the
            // note's key.
            liga.ExecSQL();
            TQuery pago;
            pago.SetDatabaseName(QStringLiteral("Data_Base"));
            pago.SQL().SetText(QStringLiteral(" SELECT /*PRG #1754*/ COALESCE(SUM(VN.VALOR_PAGO),0) VALOR \n"
                                              "   FROM KALDO_MAT.VENCIMENTOS_NOTA VN, \n        KALDO_FIN.TITULO_PAGAR TP \n"
                                              "  WHERE VN.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR \n"
                                              "    AND TP.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL \n"
                                              "    AND VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA "));
            pago.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
            pago.Open();
            // The COALESCE over a sum returns one row in all cases, so the field can be read
            // without testing for an empty result.
            const double valorPago = pago.FieldByName(QStringLiteral("VALOR"))->AsFloat();
            if (valorPago == 0 && nValotTotalNF == 0)
                throw Exception(QStringLiteral("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!"));
            // The sum covers what is linked to the note so far, so it is tested again at each
            // advance: with a total of 1000, payments of 600 pass and 600 plus 500 are refused.
            if (valorPago > nValotTotalNF)
                throw Exception(QStringLiteral("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior "
                                               "ao valor total da nota!"));
            // The advance is the supplier's title: its costs and approval are not the note's to set.
            continue;
        }
        GravaTituloPagarNota(TTituloPagarNota{nota, l.fornecedor, l.valor, CodigoEmpresa, empresaLocal, edt_Data->Date(),
                                              l.vencimento, NumeroNota + QLatin1Char('-') + QString::number(posicao), l.aprovado});
    }
}

// ---- delivered purchase orders

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaOrdensCompraEntregues(double nota) {
    // The order numbers are taken line by line from the memo on the form, and the note's entry
    // date goes with them.
    GravaOrdensCompraEntregues(nota, Memo_OrdemCompra->Lines()->ToStringList(), edt_Data->Date());
}

} // namespace kaldo
