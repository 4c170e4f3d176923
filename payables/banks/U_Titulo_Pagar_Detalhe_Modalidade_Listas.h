// The codes behind the choices of the payment-modality screen: the Banco do
// Brasil selector's items and every coded radio group's values and captions,
// as stored in the payment row (texts kept exactly, trailing blanks included),
// and the two look-up lists built into the screen's own SQL.
#pragma once

#include <vector>

namespace kaldo::modalidade {

struct TItemCodigo {
    const char* codigo;
    const char* texto;
};
using TListaCodigos = std::vector<TItemCodigo>;

// The Banco do Brasil selector, in its order.
inline const TListaCodigos kFormaLancamentoBB = {
    {"01", "Crédito em Conta Corrente"},
    {"02", "Crédito Administrativo"},
    {"03", "DOC/TED - Documento de Crédito"},
    {"04", "Cartão Salário"},
    {"05", "Crédito em Conta Poupança"},
    {"10", "OP à disposição"},
    {"30", "Liquidação de Títulos do próprio Banco"},
    {"31", "Pagamento de Títulos de outros Bancos"},
    {"11", "Pagamento de Contas e Tributos com Código de Barras"},
    {"16", "Tributo - DARF Normal"},
    {"17", "Tributo - GPS (Guia da Previdência Social)"},
    {"18", "Tributo - DARF Simples"},
    {"21", "Tributo - DARJ"},
    {"22", "Tributo - GARE-SP ICMS"},
    {"23", "Tributo - GARE-SP DR"},
    {"24", "Tributo - GARE-SP ITCMD"},
};

// DOC/TED ownership of the Pagfor DOC sub-page.
inline const TListaCodigos kCampoLivreDoc = {
    {"C", "C (Outra Titularidade)"},
    {"D", "D (Mesma Titularidade)"},
};

// Clearing chamber: DOC or TED.
inline const TListaCodigos kCamaraDocTed = {
    {"700", "DOC"},
    {"018", "TED"},
};

inline const TListaCodigos kCamaraUnb = {
    {"5", "DOC"},
    {"7", "TED"},
    {"8", "TED Especial"},
};

inline const TListaCodigos kCamaraSantander = {
    {"018", "TED CIP"},
    {"810", "TED STR"},
    {"700", "DOC"},
    {"888", "TED CIP ou STR"},
};

inline const TListaCodigos kCamaraBanrisul = {
    {"700", "DOC"},
    {"018", "TED"},
    {"009", "PIX"},
};

inline const TListaCodigos kCamaraSafra = {
    {"01", "DOC"},
    {"02", "TED"},
    {"03", "CC"},
};

inline const TListaCodigos kServicoPagforDoc = {
    {"1", "Crédito em Conta Corrente"},
    {"2", "Pagamento de Aluguel/Condomínios"},
    {"3", "Pagamento de Duplicatas/Títulos"},
    {"4", "Pagamento de Dividendos"},
    {"5", "Pagamento de Mensalidades Escolares"},
    {"6", "Pagamento de Salários"},
    {"7", "Pagamento de Fornec/Honor."},
    {"8", "Operações de Câmbio/Fundos/Bolsa Valores"},
    {"9", "Repasse Arrec./Pagto Tributos"},
    {"10", "Transferência Internac. em Reais"},
    {"11", "DOC/TED para Poupança"},
    {"12", "DOC/TED para Depósito Judicial"},
    {"13", "Pensão Alimentícia"},
    {"14", "Restituição de Imposto de Renda"},
    {"99", "Outros"},
};

inline const TListaCodigos kServicoHSBC = {
    {"10", "Pagamento de Dividendos"},
    {"20", "Pagamento de Fornecedores"},
    {"22", "Paramento de Tributos de Impostos"},
    {"34", "Pagamento de Empréstimos"},
    {"36", "Pagamento de Comissões"},
    {"40", "Pagamento de Lojistas "},
    {"60", "Pagamento Despesas Viajante em Trânsito"},
    {"61", "Pag. Adiantamento/Acerto despesa de Viagens"},
    {"62", "Reembolso de Despesas"},
    {"70", "Reembolso Autorizado"},
    {"90", "Pagamento de Benefícios (Complementação Aposentaria/Pensão)"},
    {"91", "Pagamento Assistência Médica/Odontológica"},
    {"92", "Pagamento PIS/PASEP"},
    {"95", "Pagamento da Guia da Previdência Social"},
    {"30", "Pagamento Salário"},
    {"31", "Pagamento Adiantamento Salário"},
    {"32", "Pagamento Décimo Terceiro"},
    {"33", "Pagamento de Férias"},
    {"39", "Pagamento Aposentadoria/Outras"},
};

inline const TListaCodigos kServicoBB = {
    {"20", "Pagamento Fornecedor"},
    {"30", "Pagamento Salários"},
    {"50", "Pagamento Sinistros Segurados"},
    {"60", "Pagamento Despesas Viajante em Trânsito"},
    {"70", "Pagamento Autorizado"},
    {"75", "Pagamento Credenciados"},
    {"80", "Pagto Representantes/Vendedores Autorizados"},
    {"90", "Pagamento Benefícios"},
    {"98", "Pagamento Diversos"},
    {"22", "Pagamento de Contas, Tributos e Impostos"},
};

// Settlement and tax pages of Banco do Brasil, Real, Unibanco and Santander.
inline const TListaCodigos kServicoTributo = {
    {"14", "Consulta de Tributos a pagar"},
    {"22", "Pagamento de Contas, Tributos e Impostos"},
    {"90", "Pagamento Benefícios"},
    {"98", "Pagamentos Diversos"},
};

inline const TListaCodigos kServicoReal = {
    {"03", "Bloqueto Eletrônico"},
    {"10", "Pagamento Dividendos"},
    {"14", "Consulta de Tributos a pagar"},
    {"20", "Pagamento Fornecedor"},
    {"22", "Pagamento de Contas, Tributos e Impostos"},
    {"29", "Alegação do Sacado"},
    {"30", "Pagamento Salários"},
    {"50", "Pagamento Sinistros Segurados"},
    {"60", "Pagamento Despesas Viajante em Trânsito"},
    {"70", "Pagamento Autorizado"},
    {"75", "Pagamento Credenciados"},
    {"80", "Pagamento Representantes/Vendedores Autorizados"},
    {"90", "Pagamento Benefícios"},
    {"98", "Pagamentos Diversos"},
};

// The Real list without "30", two texts of its own.
inline const TListaCodigos kServicoSantander = {
    {"03", "Bloqueto Eletrônico"},
    {"10", "Pagamento Dividendos"},
    {"14", "Consulta de Tributos a Pagar"},
    {"20", "Pagamento Fornecedor"},
    {"22", "Pagamento de Contas, Tributos e Impostos"},
    {"29", "Alegação do Sacado"},
    {"50", "Pagamento Sinistros Segurados"},
    {"60", "Pagamento Despesas Viajante em Trânsito"},
    {"70", "Pagamento Autorizado"},
    {"75", "Pagamento Credenciados"},
    {"80", "Pagamento Representantes/Vendedores "},
    {"90", "Pagamento Benefícios"},
    {"98", "Pagamentos Diversos"},
};

inline const TListaCodigos kServicoUnb = {
    {"1", "Pagamento Salários"},
    {"2", "Pagamento de Fornecedores"},
    {"3", "Pagamento de Terceiros"},
    {"4", "Seviços"},
    {"7", "Ordem de Pagamento"},
    {"8", "Cheque Administrativo"},
};

// Itaú credit and PIX.
inline const TListaCodigos kServicoItau = {
    {"10", "Dividendos"},
    {"15", "Debêntures "},
    {"20", "Fornecedores"},
    {"22", "Tributos"},
    {"30", "Salários"},
    {"40", "Fundos De Investimentos"},
    {"50", "Sinistros De Seguros"},
    {"60", "Despesas Viajante Em Trânsito"},
    {"80", "Representantes Autorizados"},
    {"90", "Benefícios"},
    {"98", "Diversos"},
};

// Settlement of Itaú and Bradesco CNAB 240.
inline const TListaCodigos kServicoDupItauBradesco = {
    {"20", "Pagamento Fornecedores"},
    {"98", "Pagamentos Diversos"},
    {"22", "Tributos"},
};

// Tax of Itaú and Bradesco CNAB 240.
inline const TListaCodigos kServicoTributoItauBradesco = {
    {"22", "Pagamento de Tributos"},
    {"90", "Pagamento Benefícios"},
    {"98", "Pagamentos Diversos"},
};

// Bradesco CNAB 240 credit and PIX, Sofisa PIX.
inline const TListaCodigos kServicoBradesco = {
    {"01", " Crédito em Conta"},
    {"02", "Pagamento de Aluguel/Condomínio"},
    {"03", "Pagamento de Duplicata/Títulos"},
    {"04", "Pagamento de Dividendos"},
    {"05", "Pagamento de Mensalidade Escolar"},
    {"06", "Pagamento de Salários"},
    {"07", "Pagamento a Fornecedores"},
    {"08", "Operações de Câmbios/Fundos/Bolsa de Valores"},
    {"09", "Repasse de Arrecadação/Pagamento de Tributos"},
    {"10", "Transferência Internacional em Real"},
    {"11", "DOC para Poupança"},
    {"12", "DOC para Depósito Judicial"},
    {"13", "Outros"},
    {"16", "Pagamento de bolsa auxílio"},
    {"17", "Remuneração à cooperado"},
    {"18", "Pagamento de honorários"},
    {"19", "Pagamento de prebenda (Remuneração a padres e sacerdotes)"},
};

// The title's purpose on the Pagfor DOC sub-page.
inline const TListaCodigos kFinalidadeTituloDoc = {
    {"1", "Crédito em Conta Corrente"},
    {"12", "DOC para Depósito Judicial"},
};

// Sicoob and Sofisa credit.
inline const TListaCodigos kIndicativoForma = {
    {"01", "Débito em Conta Corrente"},
    {"02", "Débito Empréstimo/Financiamento"},
    {"03", "Débito Cartão de Crédito"},
};

inline const TListaCodigos kOcorrenciaSafra = {
    {"01", "Inclusão"},
    {"02", "Alteração"},
    {"03", "Exclusão"},
    {"04", "Autorização"},
    {"05", "Bloqueio"},
    {"06", "Desbloqueio"},
};

// Real vehicle tax.
inline const TListaCodigos kParcelaIpva = {
    {"1", "Parcela Única com Desconto"},
    {"2", "Parcela Única sem Desconto"},
    {"3", "Parcela Nº 1"},
    {"4", "Parcela Nº 2"},
    {"5", "Parcela Nº 3"},
    {"6", "Parcela Nº 4"},
    {"7", "Parcela Nº 5"},
    {"8", "Parcela Nº 6"},
};

// Itaú and Bradesco CNAB 240 vehicle tax.
inline const TListaCodigos kParcelaIpvaDpvat = {
    {"0", "Pagamento de DPVAT"},
    {"1", "Parcela Única com Desconto"},
    {"2", "Parcela Única sem Desconto"},
    {"3", "Parcela Nº 1"},
    {"4", "Parcela Nº 2"},
    {"5", "Parcela Nº 3"},
    {"6", "Parcela Nº 4"},
    {"7", "Parcela Nº 5"},
    {"8", "Parcela Nº 6"},
};

inline const TListaCodigos kTipoChave = {
    {"01", "Telefone"},
    {"02", "E-mail"},
    {"03", "CPF/CNPJ"},
    {"04", "Chave Aleatória"},
};

inline const TListaCodigos kTipoChaveBanrisul = {
    {"01", "Telefone"},
    {"02", "E-mail"},
    {"03", "CPF/CNPJ"},
    {"04", "Chave Aleatória"},
    {"05", "Dados Bancários"},
};

// Bradesco Pagfor credit and DDA, HSBC credit.
inline const TListaCodigos kTipoContaSimples = {
    {"1", "1 - Conta Corrente"},
    {"2", "2 - Poupança"},
};

// Bradesco Pagfor DOC.
inline const TListaCodigos kTipoContaDoc = {
    {"01", "Conta Corrente Individual"},
    {"02", "Conta Poupança Individual"},
    {"03", "Cota Depósito judicial/Dep. consignação Individual"},
    {"11", "Conta Corrente Conjunta"},
    {"12", "Conta Poupança Conjunta"},
    {"13", "Conta depósito judicial/Dep. consignação conjunta"},
};

inline const TListaCodigos kTipoContaPix = {
    {"01", "Conta Corrente"},
    {"02", "Conta Pagamento"},
    {"03", "Conta Poupança"},
};

inline const TListaCodigos kTipoContaSantander = {
    {"CC", "1 - Conta Corrente"},
    {"PP", "2 - Poupança"},
};

// Taxpayer identification, CNPJ "1".
inline const TListaCodigos kContribuinteCnpj1 = {
    {"1", "CNPJ"},
    {"2", "CPF"},
    {"3", "NIT / PIS / PASEP"},
    {"4", "CEI"},
    {"6", "NB"},
    {"7", "Nº do Título"},
    {"8", "DEBCAD"},
    {"9", "REFERÊNCIA"},
};

// Taxpayer identification, CNPJ "2".
inline const TListaCodigos kContribuinteCnpj2 = {
    {"2", "CNPJ"},
    {"1", "CPF"},
    {"3", "NIT / PIS / PASEP"},
    {"4", "CEI"},
    {"6", "NB"},
    {"7", "Nº do Título"},
    {"8", "DEBCAD"},
    {"9", "REFERÊNCIA"},
};

inline const TListaCodigos kTipoDocumentoPagfor = {
    {"01", "01- Nota Fiscal / Fatura"},
    {"02", "02 - Fatura"},
    {"03", "03 - Nota Fiscal"},
    {"04", "04 - Duplicata"},
    {"05", "05 - Outros"},
};

inline const TListaCodigos kTipoDocumentoSafra = {
    {"DUP", "Duplicata"},
    {"NF", "Nota Fiscal"},
    {"REC", "Recibo"},
    {"NFF", "NFF"},
    {"BLQ", "Bloqueto"},
    {"OUT", "Outros"},
    {"NP", "Nota Promissória"},
};

inline const TListaCodigos kTipoPessoa = {
    {"F", "Física"},
    {"J", "Jurídica"},
};

// With the trailing blank of "Física ".
inline const TListaCodigos kTipoPessoaBlank = {
    {"F", "Física "},
    {"J", "Jurídica"},
};

// Bradesco, the Pagfor layout.
inline const TListaCodigos kFormaPagfor = {
    {"01", "Crédito Conta Corrente"},
    {"02", "Cheque OP - Ordem Pagamento"},
    {"03", "DOC - Documento Ordem de Crédito"},
    {"05", "Crédito Conta Corrente Real Time"},
    {"07", "TED CIP"},
    {"08", "TED STR"},
    {"31", "Título de Terceiro (Boleto Bancário)"},
    {"30", "Rastreamento de Titulo (DDA)"},
};

// HSBC; the ninth entry is a blank.
inline const TListaCodigos kFormaHSBC = {
    {"01", "Crédito Conta Corrente"},
    {"02", "Crédito Administrativo"},
    {"03", "DOC - Documento de Crédito"},
    {"05", "Crédito em Conta Poupança"},
    {"07", "Emissão de Cheque Salário"},
    {"34", "Arrecadação de Tributos Federais"},
    {"30", "Liquidação de Títulos em Carteira de Cobrança no HSBC"},
    {"31", "Liquidação de Títulos em Carteira em outros Bancos"},
    {"", ""},
};

// Banco Real.
inline const TListaCodigos kFormaReal = {
    {"01", "Crédito em Conta Corrente"},
    {"02", "Cheque Pagamento / Administrativo"},
    {"03", "DOC / TED"},
    {"10", "Recibo (OP à Disposição)"},
    {"11", "Pagamento de Contas e Tributos com Código de Barras"},
    {"16", "Tributo - DARF Normal"},
    {"17", "Tributo - GPS (Guia da Previdência Social)"},
    {"18", "Tributo - DARF Simples"},
    {"20", "Pagamento com Autenticação"},
    {"22", "Tributo - GARE SP ICMS"},
    {"23", "Tributo - GARE SP DR"},
    {"24", "Tributo - GARE SP ITCMD"},
    {"25", "Tributo - IPVA SP"},
    {"26", "Tributo - Licenciamento SP"},
    {"27", "Tributo - DPVAT SP"},
    {"30", "Liquidação de Títulos do Próprio Banco"},
    {"31", "Pagamento de Títulos de Outros Bancos"},
    {"41", "TED - Outra Titularidade"},
    {"43", "TED - Mesma Titularidade"},
};

// Unibanco, its own codes.
inline const TListaCodigos kFormaUnb = {
    {"01", "Crédito em Conta Corrente de Outros Bancos (DOC / TED)"},
    {"02", "Crédito em Conta Corrente do Unibanco"},
    {"03", "OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial"},
    {"04", "Ordem Pagamento/Cheque Administrativo"},
    {"30", "Liquidação de Títulos do Próprio Banco"},
    {"31", "Pagamento de Títulos de Outros Bancos"},
    {"05", "Tributo - DARF Simples"},
    {"06", "Tributo - DARF Normal"},
    {"07", "Tributo - GPS (Guia da Previdência Social)"},
};

// Citibank, three-digit codes.
inline const TListaCodigos kFormaCtb = {
    {"071", "DOC COMPE"},
    {"072", "Transf. de fundos de uma conta Citibank para outra conta Citibank"},
    {"073", "Cheque administrativo"},
    {"081", "Pagamento de título bancário (Ficha de Compensação)"},
    {"083", "TED (novo)"},
};

// Itaú.
inline const TListaCodigos kFormaItau = {
    {"01", "CRÉDITO EM CONTA CORRENTE NO ITAÚ"},
    {"02", "CHEQUE PAGAMENTO/ADMINISTRATIVO"},
    {"03", "DOC \"C\""},
    {"05", "CRÉDITO EM CONTA POUPANÇA NO ITAÚ"},
    {"06", "CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE"},
    {"07", "DOC \"D\""},
    {"10", "ORDEM DE PAGAMENTO À DISPOSIÇÃO"},
    {"13", "PAGAMENTO DE CONCESSIONÁRIAS"},
    {"16", "DARF NORMAL"},
    {"17", "GPS - GUIA DA PREVIDÊNCIA SOCIAL"},
    {"18", "DARF SIMPLES"},
    {"19", "IPTU"},
    {"22", "GARE - SP ICMS"},
    {"25", "IPVA"},
    {"27", "DPVAT"},
    {"28", "GR-PR - COM CÓDIGO DE BARRAS"},
    {"30", "PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ"},
    {"31", "PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS"},
    {"41", "TED - OUTRO TITULAR"},
    {"43", "TED - MESMO TITULAR"},
    {"60", "CARTÃO SALÁRIO"},
    {"45", "PIX TRANSFERÊNCIA"},
    {"47", "PIX QR-CODE"},
};

// Santander.
inline const TListaCodigos kFormaSantander = {
    {"01", "Crédito em Conta Corrente"},
    {"03", "Transferências para outros bancos (DOC, TED CIP e TED STR)"},
    {"05", "Crédito em Conta Poupança"},
    {"10", "Ordem de Pagamento/Recibo"},
    {"11", "Pagamento de Contas e Tributos com Código de Barras"},
    {"16", "Tributo - DARF Normal"},
    {"17", "Tributo - GPS (Guia da Previdência Social)"},
    {"18", "Tributo - DARF Simples"},
    {"20", "Caixa \"Autenticação\""},
    {"22", "Tributo - GARE SP ICMS"},
    {"23", "Tributo - GARE SP DR"},
    {"24", "Tributo - GARE SP ITCMD"},
    {"25", "Tributo - IPVA SP, RS e MG"},
    {"26", "Tributo - LICENCIAMENTO SP, RS e MG"},
    {"27", "Tributo - DPVAT SP, RS e MG"},
    {"30", "Liquidação de Títulos do Próprio Banco"},
    {"31", "Liquidação de Títulos outros Bancos"},
    {"35", "Ordem de Crédito por Teleprocessamento - OCT"},
};

// Bradesco CNAB 240, sorted; the stored texts keep their trailing tab.
inline const TListaCodigos kFormaBradescoCNAB240 = {
    {"99", "Cadastro de favorecidos \t"},
    {"04", "Cartão Salário\t"},
    {"02", "Cheque Pagamento / Administrativo\t"},
    {"01", "Crédito em Conta Corrente\t"},
    {"05", "Crédito em Conta Poupança\t"},
    {"50", "Débito em Conta Corrente\t"},
    {"71", "Depósito Judicial em Conta Corrente\t"},
    {"72", "Depósito Judicial em Poupança\t"},
    {"03", "DOC/TED\t"},
    {"40", "Extrato de Conta Corrente\t"},
    {"73", "Extrato de Conta Investimento\t"},
    {"70", "Extrato para Gestão de Caixa\t"},
    {"30", "Liquidação de Títulos do Próprio Banco"},
    {"10", "OP à Disposição\t"},
    {"20", "Pagamento com Autenticação\t"},
    {"11", "Pagamento de Contas e Tributos com Código de Barras\t"},
    {"31", "Pagamento de Títulos de Outros Bancos"},
    {"47", "Pix QR-CODE"},
    {"45", "Pix Transferência"},
    {"43", "TED - Mesma Titularidade \t"},
    {"41", "TED - Outra Titularidade \t"},
    {"44", "TED para Transferência de Conta Investimento\t"},
    {"16", "Tributo - DARF Normal\t"},
    {"18", "Tributo - DARF Simples\t"},
    {"21", "Tributo - DARJ\t"},
    {"27", "Tributo - DPVAT\t"},
    {"23", "Tributo - GARE-SP DR\t"},
    {"22", "Tributo - GARE-SP ICMS\t"},
    {"24", "Tributo - GARE-SP ITCMD\t"},
    {"17", "Tributo - GPS (Guia da Previdência Social)\t"},
    {"19", "Tributo - IPTU - Prefeituras\t"},
    {"25", "Tributo - IPVA\t"},
    {"26", "Tributo - Licenciamento\t"},
};

// The GPS payment codes (76 rows, ordered by the identification they take).
inline constexpr const char* kSQLTipoDocUnb = R"(SELECT /*PRG #6018 */ '1007' "Código", 'Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP' "Descrição", '7' "Tipo documento"
 UNION ALL
SELECT '1104' "Código", 'Contribuinte Individual - Recolhimento Trimestral - NIT/PIS/PASEP' "Descrição", '7' "Tipo documento"
 UNION ALL
SELECT '1120' "Código", 'Contribuinte Individual - Recolhimento Mensal com Dedução de 45% - NIT/PIS/PASEP' "Descrição", '7' "Tipo documento"
 UNION ALL
SELECT '1147' "Código", 'Contribuinte Individual - Recolhimento Trimestral com Dedução de 45% - NIT/PIS/PASEP' "Descrição", '7' "Tipo documento"
 UNION ALL
SELECT '1201' "Código", 'Contribuinte Individual - Recolhimento de Débito - DEBCAD (Preenchimento exclusivo pelo INSS)' "Descrição", '1' "Tipo documento"
 UNION ALL
SELECT '1406' "Código", 'Segurado Facultativo - Recolhimento Mensal - NIT/PIS/PASEP' "Descrição", '7' "Tipo documento"
 UNION ALL
SELECT '1457' "Código", 'Segurado Facultativo - Recolhimento Trimestral - NIT/PIS/PASEP' "Descrição", '7' "Tipo documento"
 UNION ALL
SELECT '1503' "Código", 'Segurado Especial - Recolhimento Mensal - NIT/PIS/PASEP' "Descrição", '7' "Tipo documento"
 UNION ALL
SELECT '1554' "Código", 'Segurado Especial - Recolhimento Trimestral - NIT/PIS/PASEP' "Descrição", '7' "Tipo documento"
 UNION ALL
SELECT '1600' "Código", 'Empregado Doméstico - Recolhimento Mensal - NIT/PIS/PASEP' "Descrição", '7' "Tipo documento"
 UNION ALL
SELECT '1651' "Código", 'Empregado Doméstico - Recolhimento Trimestral - NIT/PIS/PASEP' "Descrição", '7' "Tipo documento"
 UNION ALL
SELECT '1708' "Código", 'Recolhimento Após 36 Meses de Atraso - NIT/PIS/PASEP' "Descrição", '7' "Tipo documento"
 UNION ALL
SELECT '2003' "Código", 'Empresas Optantes pelo SIMPLES CNPJ' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '2011' "Código", 'Empresas Optantes pelo SIMPLES - Reclamatória Trabalhista CNPJ' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '2020' "Código", 'Empresas Optantes pelo SIMPLES - Contribuição Retida sobre a NF/Fatura CNPJ' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '2100' "Código", 'Empresas em Geral CNPJ' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '2119' "Código", 'Empresas em Geral - Recolhimento Exclusivo para Outras Entidades CNPJ' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '2208' "Código", 'Empresas em Geral CEI' "Descrição", '6' "Tipo documento"
 UNION ALL
SELECT '2216' "Código", 'Empresas em Geral - Recolhimento Exclusivo para Outras Entidades CEI' "Descrição", '6' "Tipo documento"
 UNION ALL
SELECT '2305' "Código", 'Entidades Filantrópicas com Isenção CNPJ' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '2321' "Código", 'Entidades Filantrópicas com Isenção CEI' "Descrição", '6' "Tipo documento"
 UNION ALL
SELECT '2402' "Código", 'Órgãos do Poder Público CNPJ' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '2429' "Código", 'Órgãos do Poder Público CEI' "Descrição", '6' "Tipo documento"
 UNION ALL
SELECT '2437' "Código", 'Órgãos do Poder Público - Aquisição de Produção Rural CNPJ' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '2445' "Código", 'Órgãos do Poder Público - Reclamatória Trabalhista CNPJ' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '2500' "Código", 'Receita Bruta de Espetáculos Desportivos e Patrocínio CNPJ' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '2607' "Código", 'Comercialização da Produção Rural - Pessoa Jurídica CNPJ' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '2615' "Código", 'Comercialização da Produção Rural - Exclusivo para o SENAR CNPJ' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '2631' "Código", 'Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CNPJ' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '2640' "Código", 'Contribuição retida sobre a NF/Fatura da Prestadora de Serviço - Órgão Público CNPJ' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '2658' "Código", 'Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CEI' "Descrição", '6' "Tipo documento"
 UNION ALL
SELECT '2682' "Código", 'Contribuição retida sobre a NF/Fatura da Prestadora de Serviço - Órgão Público CEI' "Descrição", '6' "Tipo documento"
 UNION ALL
SELECT '2704' "Código", 'Comercialização da Produção Rural - Pessoa Física CEI' "Descrição", '6' "Tipo documento"
 UNION ALL
SELECT '2712' "Código", 'Comercialização da Produção Rural - Pessoa Física - Exclusivo para o SENAR CEI' "Descrição", '6' "Tipo documento"
 UNION ALL
SELECT '2801' "Código", 'Reclamatória Trabalhista CEI' "Descrição", '6' "Tipo documento"
 UNION ALL
SELECT '2810' "Código", 'Reclamatória Trabalhista - Recolhimento Exclusivo para Outras Entidades CEI' "Descrição", '6' "Tipo documento"
 UNION ALL
SELECT '2909' "Código", 'Reclamatória Trabalhista CNPJ' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '2917' "Código", 'Reclamatória Trabalhista - Recolhimento Exclusivo para Outras Entidades CNPJ' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '3000' "Código", 'Aquisição de Produção Rural de Produtor Pessoa Física CNPJ' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '3107' "Código", 'Aquisição de Produção Rural de Produtor Pessoa Física CEI' "Descrição", '6' "Tipo documento"
 UNION ALL
SELECT '3204' "Código", 'Parcelamento de Débito - DEBCAD (Preenchimento exclusivo pelo INSS)' "Descrição", '1' "Tipo documento"
 UNION ALL
SELECT '4006' "Código", 'Pagamento de Débito DEBCAD (Preenchimento exclusivo pelo INSS)' "Descrição", '1' "Tipo documento"
 UNION ALL
SELECT '4103' "Código", 'Pagamento de Débito CNPJ (Preenchimento exclusivo pelo INSS)' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '4200' "Código", 'Pagamento de Débito - Número do Título de Cobrança (Preenchimento exclusivo pelo INSS)' "Descrição", '9' "Tipo documento"
 UNION ALL
SELECT '4308' "Código", 'Parcelamento de Débito - Número do Título de Cobrança (Preenchimento exclusivo pelo INSS)' "Descrição", '9' "Tipo documento"
 UNION ALL
SELECT '4316' "Código", 'Parcelamento de Débito CNPJ (Preenchimento exclusivo pelo INSS)' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '5037' "Código", 'Depósito Recursal - Empresas em Geral CNPJ' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '5045' "Código", 'Depósito Recursal - Órgãos do Poder Público CNPJ' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '5053' "Código", 'Depósito Recursal - Entidades Filantrópicas CNPJ' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '5061' "Código", 'Depósito Judicial - Empresas em Geral CNPJ' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '5088' "Código", 'Depósito Judicial - Órgãos do Poder Público CNPJ' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '5096' "Código", 'Depósito Judicial - Entidades Filantrópicas CNPJ' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '5100' "Código", 'Depósito Administrativo - Empresas em Geral CNPJ' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '5118' "Código", 'Depósito Administrativo - Órgãos do Poder Público CNPJ' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '5126' "Código", 'Depósito Administrativo - Entidades Filantrópicas CNPJ' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '5134' "Código", 'Depósito Administrativo - Empresas Optantes pelo SIMPLES CNPJ' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '6009' "Código", 'Pagamento de Dívida Ativa Débito - Referência (Preenchimento exclusivo pelo INSS)' "Descrição", '2' "Tipo documento"
 UNION ALL
SELECT '6106' "Código", 'Pagamento de Dívida Ativa Parcelamento - Referência (Preenchimento exclusivo pelo INSS)' "Descrição", '2' "Tipo documento"
 UNION ALL
SELECT '6203' "Código", 'Pagamento de Dívida Ativa Acordo Previdenciário - Referência (Preenchimento exclusivo pelo INSS)' "Descrição", '2' "Tipo documento"
 UNION ALL
SELECT '6300' "Código", 'Pagamento de Dívida Ativa Reclamatória Trabalhista - Referência (Preenchimento exclusivo pelo INSS)' "Descrição", '2' "Tipo documento"
 UNION ALL
SELECT '6408' "Código", 'Pagamento de Dívida Ativa Débito CNPJ (Preenchimento exclusivo pelo INSS)' "Descrição", '3' "Tipo documento"
 UNION ALL
SELECT '6432' "Código", 'Pagamento de Dívida Ativa Débito CEI (Preenchimento exclusivo pelo INSS)' "Descrição", '6' "Tipo documento"
 UNION ALL
SELECT '6440' "Código", 'Pagamento de Dívida Ativa Débito DEBCAD (Preenchimento exclusivo pelo INSS)' "Descrição", '1' "Tipo documento"
 UNION ALL
SELECT '6459' "Código", 'Pagamento de Dívida Ativa Débito NB (Preenchimento exclusivo pelo INSS)' "Descrição", '8' "Tipo documento"
 UNION ALL
SELECT '6467' "Código", 'Pagamento de Dívida Ativa Débito NIT/PIS/PASEP (Preenchimento exclusivo pelo INSS)' "Descrição", '7' "Tipo documento"
 UNION ALL
SELECT '8001' "Código", 'Financiamento Imobiliário - Pessoa Física - Referência' "Descrição", '2' "Tipo documento"
 UNION ALL
SELECT '8109' "Código", 'Financiamento Imobiliário - Pessoa Jurídica - Referência' "Descrição", '2' "Tipo documento"
 UNION ALL
SELECT '8133' "Código", 'Alienação de Bens Imóveis - Pessoa Física - Referência' "Descrição", '2' "Tipo documento"
 UNION ALL
SELECT '8141' "Código", 'Alienação de Bens Imóveis - Pessoa Jurídica - Referência' "Descrição", '2' "Tipo documento"
 UNION ALL
SELECT '8150' "Código", 'Aluguéis e Outras Receitas de Bens Imóveis - Pessoa Física - Referência' "Descrição", '2' "Tipo documento"
 UNION ALL
SELECT '8168' "Código", 'Aluguéis e Outras Receitas de Bens Imóveis - Pessoa Jurídica - Referência' "Descrição", '2' "Tipo documento"
 UNION ALL
SELECT '8176' "Código", 'Taxa de Ocupação de Bens Imóveis - Referência' "Descrição", '2' "Tipo documento"
 UNION ALL
SELECT '8206' "Código", 'Financiamento Imobiliário - Rescisão de Contrato - Referência' "Descrição", '2' "Tipo documento"
 UNION ALL
SELECT '8257' "Código", 'Receitas Patrimoniais Diversas - Referência' "Descrição", '2' "Tipo documento"
 UNION ALL
SELECT '9008' "Código", 'Devolução de Benefício NB (Preenchimento exclusivo pelo INSS)' "Descrição", '8' "Tipo documento"
 UNION ALL
SELECT '9016' "Código", 'Devolução de Benefício - Parcelamento NB (Preenchimento exclusivo pelo INSS)' "Descrição", '8' "Tipo documento"
 ORDER BY "Tipo documento")";

// The Citibank branches.
inline constexpr const char* kSQLFilialCitiBank = R"(SELECT /*PRG #6018 */ '001' "Código", 'SÃO PAULO' "Filial"
 UNION ALL
SELECT '003' "Código", 'RIO DE JANEIRO' "Filial"
 UNION ALL
SELECT '004' "Código", 'CAMPINAS' "Filial"
 UNION ALL
SELECT '006' "Código", 'RECIFE' "Filial"
 UNION ALL
SELECT '007' "Código", 'SALVADOR' "Filial"
 UNION ALL
SELECT '008' "Código", 'BRASILIA' "Filial"
 UNION ALL
SELECT '009' "Código", 'BELO HORIZONTE' "Filial"
 UNION ALL
SELECT '010' "Código", 'CURITUBA' "Filial"
 UNION ALL
SELECT '011' "Código", 'PORTO ALEGRE' "Filial"
 UNION ALL
SELECT '016' "Código", 'RIBEIRÃO PRETO' "Filial"
 UNION ALL
SELECT '021' "Código", 'CAMPO GRANDE' "Filial")";

// The row template of the field grid: one row, three marked constants.
inline constexpr const char* kSQLBoleto = R"(SELECT /*PRG #6018 */ '/*DESCRICAO_CAMPO*/' DESCRICAO_CAMPO, '/*VALOR_CAMPO*/' VALOR_CAMPO, '/*NOME_CAMPO*/' NOME_CAMPO)";

} // namespace kaldo::modalidade
